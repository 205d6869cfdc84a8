#pragma once
// Whether the labels of a screen take their words from the strings table, so
// that they follow the language the game shows.
#include <cctype>
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "game/content/language.h"

namespace testing_support {

// A text with letters in it (any non-ASCII byte counts), not only digits and signs.
inline bool HasWords(const std::string& text) {
  for (unsigned char c : text)
    if (std::isalpha(c) || c >= 0x80) return true;
  return false;
}

// The label shows the words of a key of the strings table, as it put them there.
inline bool OnAKey(const engine::ui::Text& label) {
  auto* keeper = label.gameObject().GetComponent<game::LocalizedText>();
  return keeper && keeper->words.keyed() && keeper->shown == label.text;
}

}  // namespace testing_support
