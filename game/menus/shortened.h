#pragma once
#include <string>

#include "engine/ui/input_field.h"

namespace game {

// A player's text as a label shows it: at most `codePoints` characters, cut
// with an ellipsis; the stored text stays whole.
inline std::string Shortened(const std::string& text, size_t codePoints = 14) {
  if (engine::ui::Utf8Length(text) <= codePoints) return text;
  return engine::ui::Utf8Prefix(text, codePoints - 1) + "\u2026";
}

}  // namespace game
