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

// ---- writing ----

namespace {

// Appends JSON in the layout of dump(4): one member or element per line,
// four spaces a level, "key": value, empty containers as [] and {}.
class Writer {
 public:
  explicit Writer(std::string& out) : out_(out) {}
  void Key(int depth, std::string_view key) {
    Indent(depth);
    out_ += '"';
    out_ += key;  // every key is a plain field name
    out_ += "\": ";
  }
  void Int(int32_t v) { out_ += std::to_string(v); }
  void Bool(bool v) { out_ += v ? "true" : "false"; }
  // Strings and floats go through the JSON library, for its escaping and its
  // shortest round-trip number form.
  void String(const std::string& v) { out_ += ordered_json(v).dump(); }
  void Float(float v) { out_ += ordered_json(static_cast<double>(v)).dump(); }
  void Indent(int depth) { out_.append(static_cast<size_t>(depth) * 4, ' '); }
  void Raw(std::string_view text) { out_ += text; }

 private:
  std::string& out_;
};

void WriteCharacter(Writer& w, CharacterElements& c, int depth) {
  w.Raw("{\n");
  for (int i = 0; i < kCategoryCount; ++i) {
    w.Key(depth + 1, Key(i, "Index"));
    w.Int(*c.Index(i));
    w.Raw(",\n");
  }
  for (int i = 0; i < kCategoryCount; ++i) {
    w.Key(depth + 1, Key(i, "True"));
    w.Bool(*c.Worn(i));
    w.Raw(",\n");
  }
  const std::pair<const char*, bool> flags[] = {{"bgColorTrue", c.bgColorTrue},
                                                {"nameAvailableTrue", c.nameAvailableTrue},
                                                {"isCharacterFlip", c.isCharacterFlip}};
  for (const auto& [name, value] : flags) {
    w.Key(depth + 1, name);
    w.Bool(value);
    w.Raw(",\n");
  }
  w.Key(depth + 1, "bgcolor");
  w.Raw("{\n");
  const std::pair<const char*, float> channels[] = {
      {"r", c.bgcolor.r}, {"g", c.bgcolor.g}, {"b", c.bgcolor.b}, {"a", c.bgcolor.a}};
  for (size_t k = 0; k < 4; ++k) {
    w.Key(depth + 2, channels[k].first);
    w.Float(channels[k].second);
    w.Raw(k < 3 ? ",\n" : "\n");
  }
  w.Indent(depth + 1);
  w.Raw("},\n");
  w.Key(depth + 1, "archiveName");
  w.String(c.archiveName);
  w.Raw("\n");
  w.Indent(depth);
  w.Raw("}");
}

}  // namespace

std::string SharedSectionsText(const SaveData& d) {
  std::string out;
  out.reserve(1024 + d.Characters.size() * 1500);
  Writer w(out);
  w.Key(1, "DressUpElements");
  w.Raw("{\n");
  for (int i = 0; i < kCategoryCount; ++i) {
    w.Key(2, kCategoryNames[i]);
    const std::vector<bool>& list = *d.DressUpElements.List(i);
    if (list.empty()) {
      w.Raw("[]");
    } else {
      w.Raw("[\n");
      for (size_t k = 0; k < list.size(); ++k) {
        w.Indent(3);
        w.Bool(list[k]);
        w.Raw(k + 1 < list.size() ? ",\n" : "\n");
      }
      w.Indent(2);
      w.Raw("]");
    }
    w.Raw(i + 1 < kCategoryCount ? ",\n" : "\n");
  }
  w.Indent(1);
  w.Raw("},\n");
  w.Key(1, "Characters");
  if (d.Characters.empty()) {
    w.Raw("[]");
  } else {
    w.Raw("[\n");
    CharacterElements blank;
    for (size_t k = 0; k < d.Characters.size(); ++k) {
      w.Indent(2);
      WriteCharacter(w, d.Characters[k] ? *d.Characters[k] : blank, 2);
      w.Raw(k + 1 < d.Characters.size() ? ",\n" : "\n");
    }
    w.Indent(1);
    w.Raw("]");
  }
  w.Raw(",\n");
  return out;
}

std::string SaveDataText(const SaveData& d, const std::string& sharedSections) {
  std::string out;
  out.reserve(512 + sharedSections.size());
  Writer w(out);
  w.Raw("{\n");
  const std::pair<const char*, int32_t> head[] = {
      {"playingMode", d.playingMode}, {"WinMatches", d.WinMatches}, {"PlayMatches", d.PlayMatches}};
  for (const auto& [name, value] : head) {
    w.Key(1, name);
    w.Int(value);
    w.Raw(",\n");
  }
  w.Key(1, "ProfileName");
  w.String(d.ProfileName);
  w.Raw(",\n");
  w.Key(1, "OpponentName");
  w.String(d.OpponentName);
  w.Raw(",\n");
  const std::pair<const char*, int32_t> money[] = {
      {"SelectedAvatar", d.SelectedAvatar}, {"Coins", d.Coins}, {"Gems", d.Gems}};
  for (const auto& [name, value] : money) {
    w.Key(1, name);
    w.Int(value);
    w.Raw(",\n");
  }
  w.Key(1, "isCharacterAvailable");
  w.Bool(d.isCharacterAvailable);
  w.Raw(",\n");
  w.Raw(sharedSections);
  w.Key(1, "hashOfSaveData");
  w.String(d.hashOfSaveData);
  w.Raw("\n}");
  return out;
}

std::string SaveDataText(const SaveData& data) { return SaveDataText(data, SharedSectionsText(data)); }

}  // namespace game
