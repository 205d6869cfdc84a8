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

// Category 4 with "Index" gives "hairIndex". The category must be 0 to 17, as it isn't checked
// here.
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
  // Keeps references to the record and the flag, so both must outlive this object; the path is its
  // own copy.
  Fields(const json& record, std::string where, bool& clean)
      : record_(record), where_(std::move(where)), clean_(clean) {}
  template <class T>
  void Read(const char* key, T& field) {
    Check(key, ReadField(record_, key, field));
  }
  // Chosen over the template for lock lists, since a non-template overload wins an equal match; it
  // adds the value for damaged entries.
  void Read(const char* key, std::vector<bool>& locks) {
    Check(key, ReadField(record_, key, locks, kDamagedLockEntry));
  }
  // With `where_` "Characters[2]." and key "hairIndex" the log names Characters[2].hairIndex.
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

}  // namespace game
