#include "game/state/save_reader.h"

#include <array>
#include <cerrno>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/storage/json_text.h"

namespace game {
namespace {

// The whole token as a double; false when it is out of range. The browser's
// C++ library has no from_chars for floating point: strtod (the "C" locale,
// which the game never changes) reads the same JSON numbers there.
bool ParseDouble(std::string_view token, double& v) {
#if defined(__cpp_lib_to_chars)
  auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), v);
  return error == std::errc() && end == token.data() + token.size();
#else
  const std::string text(token);
  char* end = nullptr;
  errno = 0;
  v = std::strtod(text.c_str(), &end);
  return errno != ERANGE && end == text.c_str() + text.size();
#endif
}

// The names of a record's fields in the order the game writes them, with a
// table for a member found out of that order.
class FieldNames {
 public:
  explicit FieldNames(std::vector<std::string> names) : names_(std::move(names)) {
    for (size_t i = 0; i < names_.size(); ++i) index_.emplace(names_[i], static_cast<int>(i));
  }
  // The field named `key`, trying `expected` first; -1 for an unknown name.
  int Find(std::string_view key, int expected) const {
    if (expected >= 0 && expected < static_cast<int>(names_.size()) && names_[expected] == key)
      return expected;
    auto it = index_.find(key);
    return it == index_.end() ? -1 : it->second;
  }
  int size() const { return static_cast<int>(names_.size()); }

 private:
  std::vector<std::string> names_;
  std::unordered_map<std::string_view, int> index_;
};

// A character's fields: the 18 indices, the 18 worn flags, then these.
enum CharacterField {
  kBgColorTrue = 2 * kCategoryCount,
  kNameAvailableTrue,
  kFlip,
  kBgColor,
  kArchiveName,
  kColours,
  kAccents
};
enum SaveField {
  kPlayingMode,
  kWinMatches,
  kPlayMatches,
  kProfileName,
  kOpponentName,
  kSelectedAvatar,
  kCoins,
  kGems,
  kCharacterAvailable,
  kDressUpElements,
  kCharacters,
  kHash,
  kPurchases,  // the one field a file may lack
};

const FieldNames& CharacterNames() {
  static const FieldNames names = [] {
    std::vector<std::string> n;
    for (int i = 0; i < kCategoryCount; ++i) n.push_back(std::string(kCategoryNames[i]) + "Index");
    for (int i = 0; i < kCategoryCount; ++i) n.push_back(std::string(kCategoryNames[i]) + "True");
    for (const char* s : {"bgColorTrue", "nameAvailableTrue", "isCharacterFlip", "bgcolor",
                          "archiveName", "colours", "accents"})
      n.emplace_back(s);
    return FieldNames(std::move(n));
  }();
  return names;
}

const FieldNames& SaveNames() {
  static const FieldNames names({"playingMode", "WinMatches", "PlayMatches", "ProfileName",
                                 "OpponentName", "SelectedAvatar", "Coins", "Gems",
                                 "isCharacterAvailable", "DressUpElements", "Characters",
                                 "hashOfSaveData", "Purchases"});
  return names;
}

const FieldNames& ListNames() {
  static const FieldNames names = [] {
    std::vector<std::string> n;
    for (std::string_view name : kCategoryNames) n.emplace_back(name);
    return FieldNames(std::move(n));
  }();
  return names;
}

const FieldNames& ChannelNames() {
  static const FieldNames names({"r", "g", "b", "a"});
  return names;
}

// A strict reader of JSON values; every method returns false on anything it
// does not take, after which the whole text is left to the general reader.
class Cursor {
 public:
  explicit Cursor(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

  bool AtEnd() {
    SkipSpace();
    return p_ == end_;
  }
  bool Take(char c) {
    SkipSpace();
    if (p_ == end_ || *p_ != c) return false;
    ++p_;
    return true;
  }

  // A string without escapes, as the game writes names and keys; \" and the
  // other one-letter escapes are taken too, \u is left to the general reader.
  bool String(std::string& out) {
    if (!Take('"')) return false;
    out.clear();
    bool wide = false;
    for (;;) {
      const char* start = p_;
      while (p_ != end_ && *p_ != '"' && *p_ != '\\' && static_cast<unsigned char>(*p_) >= 0x20) {
        wide = wide || static_cast<unsigned char>(*p_) >= 0x80;
        ++p_;
      }
      out.append(start, p_);
      if (p_ == end_ || static_cast<unsigned char>(*p_) < 0x20) return false;
      if (*p_ == '"') break;
      if (++p_ == end_) return false;
      const char escaped = Unescape(*p_++);
      if (!escaped) return false;
      out += escaped;
    }
    ++p_;
    return !wide || engine::storage::IsWellFormedUtf8(out);
  }
  bool Key(std::string_view& key) {
    if (!Take('"')) return false;
    const char* start = p_;
    while (p_ != end_ && *p_ != '"' && *p_ != '\\') ++p_;
    if (p_ == end_ || *p_ != '"') return false;
    key = std::string_view(start, static_cast<size_t>(p_ - start));
    ++p_;
    return Take(':');
  }
  bool Bool(bool& out) {
    SkipSpace();
    if (Literal("true")) {
      out = true;
      return true;
    }
    if (Literal("false")) {
      out = false;
      return true;
    }
    return false;
  }
  // A JSON integer within 32 bits ("-0" and any fraction or exponent are
  // left to the general reader).
  bool Int(int32_t& out) {
    std::string_view token;
    if (!Number(token) || token.find_first_of(".eE") != std::string_view::npos || token == "-0")
      return false;
    int64_t v = 0;
    auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), v);
    if (error != std::errc() || end != token.data() + token.size()) return false;
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
      return false;
    out = static_cast<int32_t>(v);
    return true;
  }
  // Any JSON number within the range of a float, rounded as a double first.
  bool Float(float& out) {
    std::string_view token;
    if (!Number(token)) return false;
    double v = 0;
    if (!ParseDouble(token, v) || !(std::fabs(v) <= FLT_MAX)) return false;
    out = static_cast<float>(v);
    return true;
  }

 private:
  void SkipSpace() {
    while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
  }
  bool Literal(std::string_view word) {
    if (static_cast<size_t>(end_ - p_) < word.size() || std::string_view(p_, word.size()) != word)
      return false;
    p_ += word.size();
    return true;
  }
  static char Unescape(char c) {
    switch (c) {
      case '"':
        return '"';
      case '\\':
        return '\\';
      case '/':
        return '/';
      case 'b':
        return '\b';
      case 'f':
        return '\f';
      case 'n':
        return '\n';
      case 'r':
        return '\r';
      case 't':
        return '\t';
      default:
        return 0;
    }
  }
  bool Digits() {
    const char* start = p_;
    while (p_ != end_ && *p_ >= '0' && *p_ <= '9') ++p_;
    return p_ != start;
  }
  // The token of a number in JSON's grammar.
  bool Number(std::string_view& token) {
    SkipSpace();
    const char* start = p_;
    if (p_ != end_ && *p_ == '-') ++p_;
    if (p_ != end_ && *p_ == '0') {
      ++p_;
    } else if (!Digits()) {
      return false;
    }
    if (p_ != end_ && *p_ == '.' && (++p_, !Digits())) return false;
    if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
      ++p_;
      if (p_ != end_ && (*p_ == '+' || *p_ == '-')) ++p_;
      if (!Digits()) return false;
    }
    token = std::string_view(start, static_cast<size_t>(p_ - start));
    return true;
  }

  const char* p_;
  const char* end_;
};

// Reads an object's members in turn: `member(field)` reads the value of a
// known field; a field seen twice or an unknown name fails the whole read.
// `seen` gets one bit per field.
template <class Member>
bool Object(Cursor& in, const FieldNames& names, uint64_t& seen, Member member) {
  seen = 0;
  if (!in.Take('{')) return false;
  if (in.Take('}')) return true;
  int expected = 0;
  do {
    std::string_view key;
    if (!in.Key(key)) return false;
    const int field = names.Find(key, expected);
    if (field < 0 || (seen >> field & 1) || !member(field)) return false;
    seen |= uint64_t{1} << field;
    expected = field + 1;
  } while (in.Take(','));
  return in.Take('}');
}

template <class Element>
bool Array(Cursor& in, Element element) {
  if (!in.Take('[')) return false;
  if (in.Take(']')) return true;
  do {
    if (!element()) return false;
  } while (in.Take(','));
  return in.Take(']');
}

bool Locks(Cursor& in, std::vector<bool>& list) {
  return Array(in, [&] {
    bool locked = false;
    if (!in.Bool(locked)) return false;
    list.push_back(locked);
    return true;
  });
}

// Exactly one colour per category, each 0..kPaletteSize; anything else is
// left to the general reader.
bool Colours(Cursor& in, std::array<int32_t, kCategoryCount>& colours) {
  size_t n = 0;
  return Array(in,
               [&] {
                 int32_t v = 0;
                 if (n == colours.size() || !in.Int(v) || v < 0 || v > kPaletteSize) return false;
                 colours[n++] = v;
                 return true;
               }) &&
         n == colours.size();
}

bool Character(Cursor& in, CharacterElements& c) {
  uint64_t seen = 0;
  return Object(in, CharacterNames(), seen, [&](int field) {
    if (field < kCategoryCount) return in.Int(*c.Index(field));
    if (field < 2 * kCategoryCount) return in.Bool(*c.Worn(field - kCategoryCount));
    switch (field) {
      case kBgColorTrue:
        return in.Bool(c.bgColorTrue);
      case kNameAvailableTrue:
        return in.Bool(c.nameAvailableTrue);
      case kFlip:
        return in.Bool(c.isCharacterFlip);
      case kArchiveName:
        return in.String(c.archiveName);
      case kColours:
        return Colours(in, c.colours);
      case kAccents:
        return Colours(in, c.accents);
      default: {
        uint64_t channels = 0;
        float* rgba[] = {&c.bgcolor.r, &c.bgcolor.g, &c.bgcolor.b, &c.bgcolor.a};
        return Object(in, ChannelNames(), channels, [&](int k) { return in.Float(*rgba[k]); });
      }
    }
  });
}

}  // namespace

bool ReadSavedLayout(std::string_view text, SaveData& data) {
  Cursor in(text);
  int32_t ints[kCharacterAvailable] = {};
  std::string profileName, opponentName, hash;
  bool characterAvailable = false;
  DressUpMode locks;
  std::vector<std::shared_ptr<CharacterElements>> characters;
  std::vector<std::string> purchases;
  uint64_t seen = 0;
  const bool read = Object(in, SaveNames(), seen, [&](int field) {
    switch (field) {
      case kProfileName:
        return in.String(profileName);
      case kOpponentName:
        return in.String(opponentName);
      case kHash:
        return in.String(hash);
      case kCharacterAvailable:
        return in.Bool(characterAvailable);
      case kDressUpElements: {
        uint64_t lists = 0;
        return Object(in, ListNames(), lists,
                      [&](int category) { return Locks(in, *locks.List(category)); }) &&
               lists == (uint64_t{1} << kCategoryCount) - 1;
      }
      case kPurchases:
        return Array(in, [&] {
          std::string token;
          if (!in.String(token)) return false;
          purchases.push_back(std::move(token));
          return true;
        });
      case kCharacters:
        return Array(in, [&] {
          auto c = std::make_shared<CharacterElements>();
          if (!Character(in, *c)) return false;
          characters.push_back(std::move(c));
          return true;
        });
      default:
        return in.Int(ints[field]);
    }
  });
  const uint64_t required = (uint64_t{1} << kPurchases) - 1;
  if (!read || !in.AtEnd() || (seen & required) != required) return false;
  data.playingMode = ints[kPlayingMode];
  data.WinMatches = ints[kWinMatches];
  data.PlayMatches = ints[kPlayMatches];
  data.ProfileName = std::move(profileName);
  data.OpponentName = std::move(opponentName);
  data.SelectedAvatar = ints[kSelectedAvatar];
  data.Coins = ints[kCoins];
  data.Gems = ints[kGems];
  data.isCharacterAvailable = characterAvailable;
  data.DressUpElements = std::move(locks);
  data.Characters = std::move(characters);
  data.hashOfSaveData = std::move(hash);
  data.Purchases = std::move(purchases);
  return true;
}

}  // namespace game
