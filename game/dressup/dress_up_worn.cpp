/*
 * Lists what the doll shows: the skin tone first, then each category with a shown item, in
 * category order.
 */
#include "game/dressup/dress_up.h"
#include "game/state/tarvin_save_load.h"

namespace game {

using C = DressUpSelectedItem;

std::vector<WornItem> DressUp::WornItems() const {
  auto* saver = Tarvin_SaveLoad::Instance.get();
  CharacterElements* record = saver ? saver->char_loaded.get() : nullptr;
  std::vector<WornItem> worn;
  // The body shows tone 0 until one is chosen.
  const int skin = record && *record->Worn(0) ? *record->Index(0) : 0;
  worn.push_back({C::skin, skin, {}});
  for (int cat = 1; cat < kCategoryCount; ++cat) {
    const int i = ShownItem(static_cast<C>(cat));
    if (i < 0) continue;
    // A recorded colour belongs to the recorded item: if the record holds item 3 but the doll
    // shows item 5, item 5 gets the default colour.
    const bool recorded = record && *record->Worn(cat) && *record->Index(cat) == i;
    worn.push_back({static_cast<C>(cat), i, recorded ? record->ColourOf(cat) : ItemColour{}});
  }
  return worn;
}

}  // namespace game
