#include "game/state/save_text.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/storage/sha256.h"

namespace game {
namespace {

using nlohmann::ordered_json;

std::string FieldKey(int category, const char* suffix) {
  return std::string(kCategoryNames[category]) + suffix;
}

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
    w.Key(depth + 1, FieldKey(i, "Index"));
    w.Int(*c.Index(i));
    w.Raw(",\n");
  }
  for (int i = 0; i < kCategoryCount; ++i) {
    w.Key(depth + 1, FieldKey(i, "True"));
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

// The parts of a save's text, in file order. The head: the scalar fields
// before the shared sections.
void AppendHead(const SaveData& d, std::string& out) {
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
}

// The shared sections: the lock lists and the opening of the characters.
void AppendLockLists(const SaveData& d, std::string& out) {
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
  w.Raw(d.Characters.empty() ? "[]" : "[\n");
}

// Characters [from, to) of the archive.
void AppendCharacters(const SaveData& d, size_t from, size_t to, std::string& out) {
  Writer w(out);
  CharacterElements blank;
  for (size_t k = from; k < to; ++k) {
    w.Indent(2);
    WriteCharacter(w, d.Characters[k] ? *d.Characters[k] : blank, 2);
    w.Raw(k + 1 < d.Characters.size() ? ",\n" : "\n");
  }
}

// The end of the shared sections.
void AppendCharactersEnd(const SaveData& d, std::string& out) {
  Writer w(out);
  if (!d.Characters.empty()) {
    w.Indent(1);
    w.Raw("]");
  }
  w.Raw(",\n");
}

// The fields after the shared sections, with the digest given.
void AppendTail(const SaveData& d, const std::string& digest, std::string& out) {
  Writer w(out);
  w.Key(1, "hashOfSaveData");
  w.String(digest);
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

// A laid-out character takes about this many bytes (room reserved ahead).
constexpr size_t kCharacterBytes = 1500;

}  // namespace

void SharedSectionsTextInto(const SaveData& d, std::string& out) {
  out.clear();
  out.reserve(1024 + d.Characters.size() * kCharacterBytes);
  AppendLockLists(d, out);
  AppendCharacters(d, 0, d.Characters.size(), out);
  AppendCharactersEnd(d, out);
}

std::string SharedSectionsText(const SaveData& d) {
  std::string out;
  SharedSectionsTextInto(d, out);
  return out;
}

void SaveDataTextInto(const SaveData& d, const std::string& sharedSections, std::string& out) {
  out.clear();
  out.reserve(512 + sharedSections.size());
  AppendHead(d, out);
  out += sharedSections;
  AppendTail(d, d.hashOfSaveData, out);
}

std::string SaveDataText(const SaveData& d, const std::string& sharedSections) {
  std::string out;
  SaveDataTextInto(d, sharedSections, out);
  return out;
}

std::string SaveDataText(const SaveData& data) {
  return SaveDataText(data, SharedSectionsText(data));
}

// ---- in parts ----

SaveLayout::SaveLayout(const SaveData& state, std::string& text) : state_(state), text_(text) {}

SaveLayout::~SaveLayout() = default;

bool SaveLayout::Continue(Clock::time_point until) {
  ++parts_;
  if (!digest_) {
    // The digest record has every field but the shared sections at its
    // initial value: its head and tail are those of a fresh SaveData.
    digest_ = std::make_unique<engine::storage::Sha256>();
    const SaveData digestRecord;
    std::string ends;
    AppendHead(digestRecord, ends);
    digest_->Add(ends);
    text_.clear();
    text_.reserve(2048 + state_.Characters.size() * kCharacterBytes);
    AppendHead(state_, text_);
    digested_ = text_.size();
    AppendLockLists(state_, text_);
  }
  // A few characters at a time between looks at the clock: each takes a
  // microsecond or two.
  constexpr size_t kCharactersBetweenLooks = 16;
  const size_t count = state_.Characters.size();
  do {
    const size_t to = std::min(count, next_ + kCharactersBetweenLooks);
    AppendCharacters(state_, next_, to, text_);
    next_ = to;
    digest_->Add(std::string_view(text_).substr(digested_));
    digested_ = text_.size();
  } while (next_ < count && Clock::now() < until);
  if (next_ < count) return false;
  AppendCharactersEnd(state_, text_);
  digest_->Add(std::string_view(text_).substr(digested_));
  std::string ends;
  AppendTail(SaveData(), "", ends);
  digest_->Add(ends);
  hex_ = digest_->Hex();
  AppendTail(state_, hex_, text_);
  return true;
}

}  // namespace game
