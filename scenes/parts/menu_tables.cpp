/*
 * Loads the menu panels' content from four JSON tables into one MenuTables object that lives as
 * long as the program. Get reads them on its first call; ReadTable, Entries, Int and Str turn a
 * missing or malformed part into an empty or zero value, so a bad table leaves gaps in the panels
 * instead of stopping the game.
 */
#include "scenes/parts/menu_tables.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/platform/assets.h"
#include "engine/storage/atomic_file.h"

namespace scenes {

using nlohmann::json;

namespace {

json ReadTable(const std::string& name) {
  auto file = engine::platform::AssetPath("tables/" + name);
  auto text = engine::storage::ReadWholeFile(file);
  // With exceptions turned off, a syntax error yields a discarded value, which fails the object
  // test below just as a missing file does.
  json j = text ? json::parse(*text, nullptr, false) : json();
  if (!j.is_object()) {
    engine::Log("The content table " + file.string() + " could not be read");
    return json::object();
  }
  return j;
}

// A fraction such as 2.5 or a number in quotes counts as absent and gives 0.
int Int(const json& j, const char* key) {
  auto it = j.find(key);
  return it != j.end() && it->is_number_integer() ? it->get<int>() : 0;
}

std::string Str(const json& j, const char* key) {
  auto it = j.find(key);
  return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The object entries of an array field.
std::vector<json> Entries(const json& table, const char* key) {
  // The entries are copied out, so the table may be a temporary, as it is for the flags in Get.
  std::vector<json> out;
  auto it = table.find(key);
  if (it != table.end() && it->is_array())
    for (const json& e : *it)
      if (e.is_object()) out.push_back(e);
  return out;
}

}  // namespace

const MenuTables& MenuTables::Get() {
  // Filled once, so a table that failed to load stays empty until the game restarts.
  static const MenuTables tables = [] {
    MenuTables t;
    json daily = ReadTable("daily.json");
    for (const json& e : Entries(daily, "tiles"))
      t.tiles.push_back({Int(e, "rewardItem"), Int(e, "item"), Str(e, "art")});
    t.defaultImage = Str(daily, "defaultImage");
    t.currentStreakImage = Str(daily, "currentStreakImage");
    t.tickIcon = Str(daily, "tickIcon");
    json shop = ReadTable("shop.json");
    for (const json& e : Entries(shop, "coinPacks"))
      t.coinPacks.push_back({Int(e, "rewardCoins"), Int(e, "requiredGems"), Str(e, "art")});
    for (const json& e : Entries(shop, "gemPacks"))
      t.gemPacks.push_back(
          {Int(e, "rewardGems"), Int(e, "realPrice"), Str(e, "art"), Str(e, "product")});
    json spin = ReadTable("spin.json");
    for (const json& e : Entries(spin, "balls")) t.balls.emplace_back(Str(e, "file"));
    t.machine = Str(spin, "machine");
    t.wheel = Str(spin, "wheel");
    t.handle = Str(spin, "handle");
    for (const json& e : Entries(ReadTable("flags.json"), "flags"))
      t.flags.push_back({Str(e, "name"), Str(e, "file")});
    return t;
  }();
  return tables;
}

}  // namespace scenes
