/*
 * Turns the raw bytes of a store file into a JSON object in a fixed order: the UTF-8 is repaired,
 * the nesting is measured on the repaired text, and only then does the parser run, so it never
 * meets text past the depth limit. Repairing and checking share one decoder, SequenceLength, so
 * both apply the same idea of well-formed text.
 */
#include "engine/storage/json_text.h"

#include <algorithm>

#include "engine/storage/limits.h"

namespace engine::storage {
namespace {

bool Continuation(unsigned char c) {
  return (c & 0xC0) == 0x80;
}

// The length of the well-formed UTF-8 sequence at the start of `s`, or 0.
size_t SequenceLength(std::string_view s) {
  // at(0) needs a non-empty `s`; both callers ask only while text is left.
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
  // The size test comes first: a sequence cut off by the end of the text gives 0 before at(1)
  // could read past it.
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
    // One bad byte becomes three, so the result can outgrow the input.
    if (!replaced) out.reserve(text.size() + 16);
    replaced = true;
    out.append(text.substr(kept, i - kept));
    out += "\xEF\xBF\xBD";
    // Only the one bad byte is skipped. For 'a', 0xFF, 'b' the bad byte is at i = 1: "a" and the
    // replacement are appended, kept becomes 2, and the append after the loop adds "b".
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

int JsonNestingDepth(std::string_view text) {
  int depth = 0, deepest = 0;
  bool inString = false, escaped = false;
  for (char c : text) {
    if (inString) {
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
    } else if (c == ']' || c == '}') {
      // A stray closer can take depth below zero, while deepest stays at 0 or more; rejecting
      // unbalanced text is left to the parser.
      --depth;
    }
  }
  return deepest;
}

std::optional<Json> ParseStoreText(std::string_view text, bool& repaired, std::string& why) {
  std::string clean = RepairUtf8(text, repaired);
  if (JsonNestingDepth(clean) > kMaxJsonDepth) {
    why = "it is nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
    return std::nullopt;
  }
  Json parsed = Json::parse(clean, nullptr, /*allow_exceptions=*/false);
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

}  // namespace engine::storage
