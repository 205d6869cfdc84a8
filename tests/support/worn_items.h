#pragma once
// What the player's doll on the gameplay screen wears, read from its slots.
#include <string>

#include "engine/ui/image.h"
#include "engine/ui/world_sprite.h"
#include "game/dressup/dress_up.h"

namespace testing_support {

// "" when the player's doll wears item `index` of the category: its slot is
// shown with the item's picture (the trousers' picture for trousers, the
// screen's background for a room), or, for a skin tone, the body is tinted
// with it; else what differs.
inline std::string WornProblem(game::DressUpSelectedItem category, int index) {
  using C = game::DressUpSelectedItem;
  const game::DressUp* dress = game::DressUp::Instance.get();
  if (!dress) return "there is no gameplay screen";
  const int cat = static_cast<int>(category);
  const std::string what = std::string(game::kCategoryNames[cat]) + " " + std::to_string(index);
  if (category == C::skin) {
    const bool tinted = index >= 0 && static_cast<size_t>(index) < dress->skinColors.size() &&
                        !dress->bodyParts.empty() &&
                        dress->bodyParts.front()->color == dress->skinColors[index];
    return tinted ? "" : what + ": the body is not in that tone";
  }
  const auto* sprites = dress->Sprites(cat);
  if (!sprites || index < 0 || static_cast<size_t>(index) >= sprites->size())
    return what + ": no such item";
  const engine::GameObject* slot = dress->SlotObject(cat);
  if (!slot || !slot->activeInHierarchy()) return what + ": its slot is not shown";
  const engine::ui::Sprite* shown = nullptr;
  if (category == C::pant) {
    if (const auto* picture = dress->PantPicture()) shown = &picture->sprite;
  } else if (const auto* image = slot->GetComponent<engine::ui::Image>()) {
    shown = &image->sprite;
  } else if (const auto* world = slot->GetComponent<engine::ui::WorldSprite>()) {
    shown = &world->sprite;
  }
  if (!shown) return what + ": its slot draws no picture";
  return *shown == (*sprites)[index] ? "" : what + ": its slot shows " + shown->path;
}

}  // namespace testing_support
