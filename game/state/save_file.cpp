#include "game/state/save_file.h"

#include "engine/storage/json_fields.h"

namespace game {
namespace {

using nlohmann::ordered_json;
using engine::storage::ReadField;

std::string Key(int category, const char* suffix) {
  return std::string(kCategoryNames[category]) + suffix;
}

}  // namespace

ordered_json CharacterToJson(const CharacterElements& cin) {
  auto& c = const_cast<CharacterElements&>(cin);  // the accessors are shared with writers
  ordered_json j = ordered_json::object();
  for (int i = 0; i < kCategoryCount; ++i) j[Key(i, "Index")] = *c.Index(i);
  for (int i = 0; i < kCategoryCount; ++i) j[Key(i, "True")] = *c.Worn(i);
  j["bgColorTrue"] = c.bgColorTrue;
  j["nameAvailableTrue"] = c.nameAvailableTrue;
  j["isCharacterFlip"] = c.isCharacterFlip;
  j["bgcolor"] = {{"r", c.bgcolor.r}, {"g", c.bgcolor.g}, {"b", c.bgcolor.b}, {"a", c.bgcolor.a}};
  j["archiveName"] = c.archiveName;
  return j;
}

void CharacterFromJson(const ordered_json& j, CharacterElements& c) {
  for (int i = 0; i < kCategoryCount; ++i) ReadField(j, Key(i, "Index").c_str(), *c.Index(i));
  for (int i = 0; i < kCategoryCount; ++i) ReadField(j, Key(i, "True").c_str(), *c.Worn(i));
  ReadField(j, "bgColorTrue", c.bgColorTrue);
  ReadField(j, "nameAvailableTrue", c.nameAvailableTrue);
  ReadField(j, "isCharacterFlip", c.isCharacterFlip);
  auto colour = j.find("bgcolor");
  if (colour != j.end() && colour->is_object()) {
    ReadField(*colour, "r", c.bgcolor.r);
    ReadField(*colour, "g", c.bgcolor.g);
    ReadField(*colour, "b", c.bgcolor.b);
    ReadField(*colour, "a", c.bgcolor.a);
  }
  ReadField(j, "archiveName", c.archiveName);
}

ordered_json SaveDataToJson(const SaveData& d) {
  ordered_json j = ordered_json::object();
  j["playingMode"] = d.playingMode;
  j["WinMatches"] = d.WinMatches;
  j["PlayMatches"] = d.PlayMatches;
  j["ProfileName"] = d.ProfileName;
  j["OpponentName"] = d.OpponentName;
  j["SelectedAvatar"] = d.SelectedAvatar;
  j["Coins"] = d.Coins;
  j["Gems"] = d.Gems;
  j["isCharacterAvailable"] = d.isCharacterAvailable;
  ordered_json locks = ordered_json::object();
  for (int i = 0; i < kCategoryCount; ++i) {
    ordered_json list = ordered_json::array();
    for (bool b : *d.DressUpElements.List(i)) list.push_back(b);
    locks[std::string(kCategoryNames[i])] = std::move(list);
  }
  j["DressUpElements"] = std::move(locks);
  ordered_json chars = ordered_json::array();
  for (const auto& c : d.Characters)
    chars.push_back(c ? CharacterToJson(*c) : CharacterToJson(CharacterElements{}));
  j["Characters"] = std::move(chars);
  j["hashOfSaveData"] = d.hashOfSaveData;
  return j;
}

void SaveDataFromJson(const ordered_json& j, SaveData& d) {
  ReadField(j, "playingMode", d.playingMode);
  ReadField(j, "WinMatches", d.WinMatches);
  ReadField(j, "PlayMatches", d.PlayMatches);
  ReadField(j, "ProfileName", d.ProfileName);
  ReadField(j, "OpponentName", d.OpponentName);
  ReadField(j, "SelectedAvatar", d.SelectedAvatar);
  ReadField(j, "Coins", d.Coins);
  ReadField(j, "Gems", d.Gems);
  ReadField(j, "isCharacterAvailable", d.isCharacterAvailable);

  // A record or list present in the file replaces the field whole.
  auto locks = j.find("DressUpElements");
  if (locks != j.end() && locks->is_object()) {
    DressUpMode fresh;
    for (int i = 0; i < kCategoryCount; ++i)
      ReadField(*locks, std::string(kCategoryNames[i]).c_str(), *fresh.List(i));
    d.DressUpElements = std::move(fresh);
  }
  auto chars = j.find("Characters");
  if (chars != j.end() && chars->is_array()) {
    bool allObjects = true;
    for (const auto& e : *chars) allObjects = allObjects && e.is_object();
    if (allObjects) {
      std::vector<std::shared_ptr<CharacterElements>> list;
      for (const auto& e : *chars) {
        auto c = std::make_shared<CharacterElements>();
        CharacterFromJson(e, *c);
        list.push_back(std::move(c));
      }
      d.Characters = std::move(list);
    }
  }
  ReadField(j, "hashOfSaveData", d.hashOfSaveData);
}

std::string SaveDataText(const SaveData& data) { return SaveDataToJson(data).dump(4); }

}  // namespace game
