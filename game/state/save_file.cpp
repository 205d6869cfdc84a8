#include "game/state/save_file.h"

#include <algorithm>
#include <optional>

#include "engine/core/log.h"
#include "engine/storage/json_fields.h"
#include "engine/storage/limits.h"

namespace game {
namespace {

using engine::storage::FieldRead;
using engine::storage::ReadField;
using nlohmann::json;
using nlohmann::ordered_json;

std::string Key(int category, const char* suffix) {
  return std::string(kCategoryNames[category]) + suffix;
}

// A damaged lock entry reads as unlocked: nothing ever locks an item again,
// so the player keeps every item that entry may have stood for.
constexpr bool kDamagedLockEntry = false;

// Reads the fields of one record of the file, logging each present value
// that cannot be used (the field keeps its value).
class Fields {
 public:
  Fields(const json& record, std::string where, bool& clean)
      : record_(record), where_(std::move(where)), clean_(clean) {}
  template <class T>
  void Read(const char* key, T& field) {
    Check(key, ReadField(record_, key, field));
  }
  void Read(const char* key, std::vector<bool>& locks) {
    Check(key, ReadField(record_, key, locks, kDamagedLockEntry));
  }
  void Bad(const std::string& what) {
    engine::Log("Save file: " + where_ + what + " cannot be used and was skipped");
    clean_ = false;
  }

 private:
  void Check(const char* key, FieldRead read) {
    if (read == FieldRead::Bad) Bad(key);
  }
  const json& record_;
  std::string where_;
  bool& clean_;
};

// A look's colours: one per category, each 0..kPaletteSize. A file from
// before colours has none and keeps the art's own; a list of another length
// is skipped whole, and an unusable entry keeps the art's own colour.
void ReadColours(const json& j, const char* key, std::array<int32_t, kCategoryCount>& colours,
                 Fields& f) {
  auto list = j.find(key);
  if (list == j.end()) return;
  if (!list->is_array() || list->size() != kCategoryCount) return f.Bad(key);
  bool clean = true;
  for (size_t i = 0; i < kCategoryCount; ++i) {
    std::optional<int32_t> v = engine::storage::AsInt32((*list)[i]);
    const bool usable = v && *v >= 0 && *v <= kPaletteSize;
    colours[i] = usable ? *v : 0;
    clean = clean && usable;
  }
  if (!clean) f.Bad(key);
}

bool ReadCharacter(const json& j, CharacterElements& c, const std::string& where) {
  bool clean = true;
  Fields f(j, where, clean);
  for (int i = 0; i < kCategoryCount; ++i) f.Read(Key(i, "Index").c_str(), *c.Index(i));
  for (int i = 0; i < kCategoryCount; ++i) f.Read(Key(i, "True").c_str(), *c.Worn(i));
  f.Read("bgColorTrue", c.bgColorTrue);
  f.Read("nameAvailableTrue", c.nameAvailableTrue);
  f.Read("isCharacterFlip", c.isCharacterFlip);
  auto colour = j.find("bgcolor");
  if (colour != j.end()) {
    if (colour->is_object()) {
      Fields channels(*colour, where + "bgcolor.", clean);
      channels.Read("r", c.bgcolor.r);
      channels.Read("g", c.bgcolor.g);
      channels.Read("b", c.bgcolor.b);
      channels.Read("a", c.bgcolor.a);
    } else {
      f.Bad("bgcolor");
    }
  }
  f.Read("archiveName", c.archiveName);
  ReadColours(j, "colours", c.colours, f);
  ReadColours(j, "accents", c.accents, f);
  return clean;
}

}  // namespace

bool CharacterFromJson(const json& j, CharacterElements& c) {
  return ReadCharacter(j, c, "");
}

bool SaveDataFromJson(const json& j, SaveData& d) {
  bool clean = true;
  Fields f(j, "", clean);
  f.Read("playingMode", d.playingMode);
  f.Read("WinMatches", d.WinMatches);
  f.Read("PlayMatches", d.PlayMatches);
  f.Read("ProfileName", d.ProfileName);
  f.Read("OpponentName", d.OpponentName);
  f.Read("SelectedAvatar", d.SelectedAvatar);
  f.Read("Coins", d.Coins);
  f.Read("Gems", d.Gems);
  f.Read("isCharacterAvailable", d.isCharacterAvailable);

  // A record or list present in the file replaces the field whole.
  auto locks = j.find("DressUpElements");
  if (locks != j.end()) {
    if (locks->is_object()) {
      DressUpMode fresh;
      Fields lists(*locks, "DressUpElements.", clean);
      for (int i = 0; i < kCategoryCount; ++i)
        lists.Read(std::string(kCategoryNames[i]).c_str(), *fresh.List(i));
      d.DressUpElements = std::move(fresh);
    } else {
      f.Bad("DressUpElements");
    }
  }
  auto chars = j.find("Characters");
  if (chars != j.end()) {
    if (chars->is_array()) {
      std::vector<std::shared_ptr<CharacterElements>> list;
      const size_t taken = std::min(chars->size(), engine::storage::kMaxListRecords);
      if (taken < chars->size())
        f.Bad("Characters past the first " + std::to_string(taken) + " (" +
              std::to_string(chars->size() - taken) + " looks)");
      list.reserve(taken);
      for (size_t i = 0; i < taken; ++i) {
        const std::string where = "Characters[" + std::to_string(i) + "]";
        if (!(*chars)[i].is_object()) {
          f.Bad(where);
          continue;
        }
        auto c = std::make_shared<CharacterElements>();
        clean = ReadCharacter((*chars)[i], *c, where + ".") && clean;
        list.push_back(std::move(c));
      }
      d.Characters = std::move(list);
    } else {
      f.Bad("Characters");
    }
  }
  f.Read("hashOfSaveData", d.hashOfSaveData);
  auto purchases = j.find("Purchases");
  if (purchases != j.end()) {
    std::vector<std::string> tokens;
    if (purchases->is_array()) {
      for (const json& token : *purchases)
        if (token.is_string())
          tokens.push_back(token.get<std::string>());
        else
          f.Bad("Purchases entry");
      d.Purchases = std::move(tokens);
    } else {
      f.Bad("Purchases");
    }
  }
  return clean;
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
  // Bytes that are not valid UTF-8 are written as U+FFFD (the library would
  // otherwise refuse the whole text).
  void String(const std::string& v) {
    out_ += ordered_json(v).dump(-1, ' ', false, ordered_json::error_handler_t::replace);
  }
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
  for (const auto& [name, list] :
       {std::pair{"colours", &c.colours}, std::pair{"accents", &c.accents}}) {
    w.Raw(",\n");
    w.Key(depth + 1, name);
    w.Raw("[\n");  // one number a line, as everything else in the file
    for (size_t i = 0; i < list->size(); ++i) {
      w.Indent(depth + 2);
      w.Int((*list)[i]);
      w.Raw(i + 1 < list->size() ? ",\n" : "\n");
    }
    w.Indent(depth + 1);
    w.Raw("]");
  }
  w.Raw("\n");
  w.Indent(depth);
  w.Raw("}");
}

}  // namespace

void SharedSectionsTextInto(const SaveData& d, std::string& out) {
  out.clear();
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
}

std::string SharedSectionsText(const SaveData& d) {
  std::string out;
  SharedSectionsTextInto(d, out);
  return out;
}

void SaveDataTextInto(const SaveData& d, const std::string& sharedSections, std::string& out) {
  out.clear();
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
  if (!d.Purchases.empty()) {
    w.Raw(",\n");
    w.Key(1, "Purchases");
    w.Raw("[\n");
    for (size_t i = 0; i < d.Purchases.size(); ++i) {
      w.Indent(2);
      w.String(d.Purchases[i]);
      w.Raw(i + 1 < d.Purchases.size() ? ",\n" : "\n");
    }
    w.Indent(1);
    w.Raw("]");
  }
  w.Raw("\n}");
}

std::string SaveDataText(const SaveData& d, const std::string& sharedSections) {
  std::string out;
  SaveDataTextInto(d, sharedSections, out);
  return out;
}

std::string SaveDataText(const SaveData& data) {
  return SaveDataText(data, SharedSectionsText(data));
}

}  // namespace game
