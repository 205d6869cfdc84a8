#include "game/dressup/dress_up.h"
#include "game/state/tarvin_save_load.h"

namespace game {

using C = DressUpSelectedItem;

std::vector<WornItem> DressUp::WornItems() const {
  auto* saver = Tarvin_SaveLoad::Instance.get();
  CharacterElements* record = saver ? saver->char_loaded.get() : nullptr;
  auto recorded = [record](int cat, int i) {
    return record && *record->Worn(cat) && *record->Index(cat) == i;
  };
  std::vector<WornItem> worn;
  // The body shows tone 0 until one is chosen.
  const int skin = record && *record->Worn(0) ? *record->Index(0) : 0;
  worn.push_back({C::skin, skin, {}});
  for (int cat = 1; cat < kCategoryCount; ++cat) {
    const engine::GameObject* slot = SlotObject(cat);
    const std::vector<Sprite>* pictures = Sprites(cat);
    if (!slot || !slot->activeSelf() || !pictures) continue;
    const Image* image = cat == static_cast<int>(C::pant) ? PantPicture() : slot->GetComponent<Image>();
    const auto* world = slot->GetComponent<WorldSprite>();
    const std::string& shown = image ? image->sprite.path : world ? world->sprite.path : "";
    if (shown.empty()) continue;
    for (size_t i = 0; i < pictures->size(); ++i) {
      const std::string& path = (*pictures)[i].path;
      if (path.empty() || shown.compare(0, path.size(), path) != 0) continue;
      const int index = static_cast<int>(i);
      worn.push_back({static_cast<C>(cat), index,
                      recorded(cat, index) ? record->ColourOf(cat) : ItemColour{}});
      break;
    }
  }
  return worn;
}

}  // namespace game
