/*
 * Turns untrusted bytes of a JSON file into a parsed object, or into a reason for refusing them.
 * The text is first made well-formed UTF-8, then scanned once for nesting and value count, and
 * only text within both limits reaches the parser. Reading a settings file wraps these steps with
 * a bounded read and turns a refusal or exhausted memory into one log line and an empty result.
 */
#include "engine/storage/json_text.h"

#include <algorithm>
#include <new>

#include "engine/core/log.h"
#include "engine/storage/atomic_file.h"
#include "engine/storage/limits.h"

namespace engine::storage {
namespace {

bool Continuation(unsigned char c) {
  return (c & 0xC0) == 0x80;
}

// The length of the well-formed UTF-8 sequence at the start of `s`, or 0.
size_t SequenceLength(std::string_view s) {
  // `s` must hold at least one byte, since the lead is read unchecked; both callers test for that.
  auto at = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char lead = at(0);
  if (lead < 0x80) return 1;
  size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // the allowed range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // no overlong forms
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;  // nothing past U+10FFFF
  } else {
    return 0;
  }
  // The size test comes first because at(1) would otherwise read past a truncated sequence. The
  // narrowed range then rejects E0 80 AF, for example, as 80 is below A0.
  if (s.size() < length || at(1) < low || at(1) > high) return 0;
  for (size_t i = 2; i < length; ++i)
    if (!Continuation(at(i))) return 0;
  return length;
}

}  // namespace

std::string RepairUtf8(std::string_view text, bool& replaced) {
  replaced = false;
  std::string out;
  size_t kept = 0;  // text before this is in `out` already
  for (size_t i = 0; i < text.size();) {
    if (static_cast<unsigned char>(text[i]) < 0x80) {
      ++i;
      continue;
    }
    if (size_t n = SequenceLength(text.substr(i))) {
      i += n;
      continue;
    }
    if (!replaced) out.reserve(text.size() + 16);
    replaced = true;
    out.append(text.substr(kept, i - kept));
    out += "\xEF\xBF\xBD";
    // Only one byte is skipped, so a valid character right after a bad byte survives. A cut-off E2
    // 82 at the end therefore gives two replacement characters.
    kept = ++i;
  }
  if (!replaced) return std::string(text);
  out.append(text.substr(kept));
  return out;
}

bool IsWellFormedUtf8(std::string_view text) {
  while (!text.empty()) {
    size_t n = SequenceLength(text);
    if (n == 0) return false;
    text.remove_prefix(n);
  }
  return true;
}

JsonShape ShapeOf(std::string_view text) {
  JsonShape shape;
  int depth = 0;
  size_t strings = 0, keys = 0;
  bool inString = false, escaped = false;
  // Starting as '[' lets a scalar at the top level count: in 12 the 1 is counted and sets `last`
  // to 'x', so the 2 is not.
  char last = '[';  // the last structural character outside strings
  for (char c : text) {
    if (inString) {
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inString = false;
      continue;
    }
    switch (c) {
      case '"':
        inString = true;
        ++strings;
        last = c;
        break;
      case '[':
      case '{':
        shape.depth = std::max(shape.depth, ++depth);
        ++shape.values;
        last = c;
        break;
      case ']':
      case '}':
        --depth;
        last = c;
        break;
      case ':':
        ++keys;  // the string before it was a key
        last = c;
        break;
      case ',':
        last = c;
        break;
      case ' ':
      case '\t':
      case '\n':
      case '\r':
        break;
      default:
        // The first character of a number, true, false or null.
        if (last == '[' || last == ',' || last == ':') ++shape.values;
        last = 'x';
    }
  }
  // Strings were counted with keys among them, so the keys come off here: {"a":[1,"b"]} gives 3 +
  // (2 - 1) = 4. The min keeps malformed text with more colons than strings from wrapping below
  // zero.
  shape.values += strings - std::min(keys, strings);
  return shape;
}

std::optional<Json> ParseStoreText(std::string_view text, bool& repaired, std::string& why) {
  repaired = false;
  std::string clean;
  if (!IsWellFormedUtf8(text)) {
    clean = RepairUtf8(text, repaired);
    // `text` now views `clean`, which must therefore live until the parse is done.
    text = clean;
  }
  // Both limits are checked before anything is parsed: a parsed value takes
  // many times the bytes of its text.
  const JsonShape shape = ShapeOf(text);
  if (shape.depth > kMaxJsonDepth) {
    why = "it is nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
    return std::nullopt;
  }
  if (shape.values > kMaxJsonValues) {
    why = "it holds more than " + std::to_string(kMaxJsonValues) + " values";
    return std::nullopt;
  }
  // Syntax errors come back as a discarded value instead of an exception, but std::bad_alloc can
  // still escape to the caller.
  Json parsed = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (parsed.is_discarded()) {
    why = "it is not JSON";
    return std::nullopt;
  }
  if (!parsed.is_object()) {
    why = "it is not a JSON object";
    return std::nullopt;
  }
  return parsed;
}

std::optional<Json> ReadJsonObjectFile(const std::filesystem::path& file) {
  std::string why;
  try {
    FileRead read = ReadBoundedFile(file);
    // A missing file returns before the log line, so it leaves no message.
    if (read.outcome == ReadOutcome::Missing) return std::nullopt;
    if (read.outcome == ReadOutcome::Read) {
      bool repaired = false;
      if (auto parsed = ParseStoreText(read.bytes, repaired, why)) return parsed;
    } else {
      why = "it cannot be read";
    }
  } catch (const std::bad_alloc&) {
    why = "the memory ran out";
  }
  Log(file.filename().string() + " is not used (" + why + "); the defaults stand");
  return std::nullopt;
}

}  // namespace engine::storage
