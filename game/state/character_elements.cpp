/*
 * Maps a category number to the matching fields of an outfit, so that callers can loop over
 * categories instead of naming each field. Numbers outside the categories give nullptr or the
 * art's own colours, and setting a colour for one does nothing.
 */
#include "game/state/character_elements.h"

#include "game/state/dress_up_selected_item.h"

namespace game {

int32_t* CharacterElements::Index(int category) {
  // The order must follow DressUpSelectedItem: category 5 is frock, so entry 5 is &frockIndex. The
  // pointers lead into this record and last only as long as it does.
  int32_t* all[kCategoryCount] = {
      &skinIndex,    &blushonIndex,  &eyesIndex,   &mouthIndex, &hairIndex,  &frockIndex,
      &shirtIndex,   &pantIndex,     &coatIndex,   &socksIndex, &shoesIndex, &bagIndex,
      &glassesIndex, &hairbandIndex, &puppetIndex, &wingsIndex, &tailIndex,  &bgIndex};
  return IsCategory(category) ? all[category] : nullptr;
}

bool* CharacterElements::Worn(int category) {
  bool* all[kCategoryCount] = {&skinTrue,  &blushonTrue, &eyesTrue,    &mouthTrue,    &hairTrue,
                               &frockTrue, &shirtTrue,   &pantTrue,    &coatTrue,     &socksTrue,
                               &shoesTrue, &bagTrue,     &glassesTrue, &hairbandTrue, &puppetTrue,
                               &wingsTrue, &tailTrue,    &bgTrue};
  return IsCategory(category) ? all[category] : nullptr;
}

ItemColour CharacterElements::ColourOf(int category) const {
  if (!IsCategory(category)) return {};
  return {colours[static_cast<size_t>(category)], accents[static_cast<size_t>(category)]};
}

void CharacterElements::SetColour(int category, ItemColour colour) {
  if (!IsCategory(category)) return;
  // Only the category is checked here; the palette range is left to the caller.
  colours[static_cast<size_t>(category)] = colour.colour;
  accents[static_cast<size_t>(category)] = colour.accent;
}

}  // namespace game
