/*
 * Keeps the item buttons' icons in step with the doll. Update compares each category's worn item
 * and colour with what it last painted, held in shown_, and calls ShowIcon only on a change.
 */
#include "game/dressup/worn_item_icons.h"

#include "game/dressup/dress_up.h"
#include "game/state/tarvin_save_load.h"

namespace game {

void WornItemIcons::Update() {
  DressUp* dress = dressup.get();
  auto* saver = Tarvin_SaveLoad::Instance.get();
  CharacterElements* record = saver ? saver->char_loaded.get() : nullptr;
  if (!dress || !record) return;
  for (int cat = 0; cat < kCategoryCount; ++cat) {
    const Shown now{dress->ShownItem(static_cast<DressUpSelectedItem>(cat)), record->ColourOf(cat)};
    if (now == shown_[cat]) continue;
    // The old icon must be reset first: when only the colour changed, both calls paint the same
    // icon and the last one wins. At the start the old item is -1, which ShowIcon ignores.
    ShowIcon(cat, shown_[cat].item, {});  // the one worn before, in its art's colours
    ShowIcon(cat, now.item, now.colour);
    shown_[cat] = now;
  }
}

void WornItemIcons::ShowIcon(int category, int item, ItemColour colour) {
  DressUp* dress = dressup.get();
  std::vector<Ref<ItemInfo>>* list = dress ? dress->ItemList(category) : nullptr;
  const auto& own = icons[static_cast<size_t>(category)];
  if (!list || item < 0 || static_cast<size_t>(item) >= list->size() ||
      static_cast<size_t>(item) >= own.size())
    return;
  ItemInfo* info = (*list)[static_cast<size_t>(item)].get();
  engine::ui::Image* icon = info ? info->itemIcon.get() : nullptr;
  // Colours the button's own art, not the sprite now showing, so one colour is never laid over
  // another.
  if (icon) icon->sprite = dress->Coloured(category, item, own[static_cast<size_t>(item)], colour);
}

}  // namespace game
