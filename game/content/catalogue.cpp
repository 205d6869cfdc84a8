#include "game/content/catalogue.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/storage/atomic_file.h"

namespace game {

using nlohmann::json;
using engine::ui::Placement;
using engine::ui::Sprite;

namespace {

// {"file": ..., "rect": [x, y, w, h]} or null.
Sprite ReadPicture(const json& j) {
  if (!j.is_object() || !j.contains("file") || !j["file"].is_string()) return {};
  Sprite s(j["file"].get<std::string>());
  const json& r = j.value("rect", json());
  if (r.is_array() && r.size() == 4 && r[0].is_number() && r[1].is_number() && r[2].is_number() &&
      r[3].is_number())
    s.placement = Placement{r[0].get<float>(), r[1].get<float>(), r[2].get<float>(), r[3].get<float>()};
  return s;
}

engine::Color ReadColour(const json& j) {
  if (!j.is_string()) return engine::Color::White();
  std::string t = j.get<std::string>();
  if (t.size() != 7 || t[0] != '#') return engine::Color::White();
  unsigned v = 0;
  try {
    v = static_cast<unsigned>(std::stoul(t.substr(1), nullptr, 16));
  } catch (...) {
    return engine::Color::White();
  }
  return {((v >> 16) & 0xff) / 255.f, ((v >> 8) & 0xff) / 255.f, (v & 0xff) / 255.f, 1};
}

CatalogueItem ReadItem(const json& j) {
  CatalogueItem item;
  item.picture = ReadPicture(j.value("picture", json()));
  item.icon = Sprite(j.value("icon", std::string()));
  item.colour = ReadColour(j.value("colour", json()));
  const json& sleeves = j.value("sleeves", json());
  if (sleeves.is_array())
    for (size_t k = 0; k < 4 && k < sleeves.size(); ++k) item.sleeves[k] = ReadPicture(sleeves[k]);
  const json& legs = j.value("legs", json());
  if (legs.is_array())
    for (size_t k = 0; k < 2 && k < legs.size(); ++k) item.legs[k] = ReadPicture(legs[k]);
  item.locked = j.value("locked", false);
  const json& lock = j.value("lock", json::object());
  item.video = lock.value("video", false);
  item.coins = lock.value("coins", false);
  item.gems = lock.value("gems", false);
  item.daily = lock.value("daily", false);
  item.coinPrice = j.value("coins", 0);
  item.gemPrice = j.value("gems", 0);
  return item;
}

}  // namespace

std::optional<Catalogue> LoadCatalogue(const std::filesystem::path& file) {
  auto text = engine::storage::ReadWholeFile(file);
  if (!text) {
    engine::Log("The item catalogue " + file.string() + " could not be read");
    return std::nullopt;
  }
  json j = json::parse(*text, nullptr, false);
  if (!j.is_object() || !j["categories"].is_array()) {
    engine::Log("The item catalogue " + file.string() + " is not a catalogue");
    return std::nullopt;
  }
  Catalogue c;
  try {
    const json& doll = j.value("doll", json::object());
    const json& size = doll.value("size", json::array());
    if (size.is_array() && size.size() == 2) c.dollSize = {size[0].get<float>(), size[1].get<float>()};
    for (const json& part : doll.value("bodyParts", json::array()))
      c.bodyParts.push_back({part.value("name", std::string()), ReadPicture(part.value("picture", json())),
                             part.value("tinted", true)});
    for (const json& layer : doll.value("layers", json::array()))
      if (layer.is_string()) c.layers.push_back(layer.get<std::string>());
    for (const json& cat : j["categories"]) {
      std::string name = cat.value("name", std::string());
      int index = -1;
      for (int i = 0; i < kCategoryCount; ++i)
        if (kCategoryNames[i] == name) index = i;
      if (index < 0) continue;
      for (const json& item : cat.value("items", json::array())) c.categories[index].push_back(ReadItem(item));
    }
  } catch (const json::exception& e) {
    engine::Log("The item catalogue " + file.string() + " has a value of the wrong type: " + e.what());
    return std::nullopt;
  }
  return c;
}

}  // namespace game
