#pragma once
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "game/content/catalogue.h"
#include "game/dressup/doll.h"

namespace scenes {

// A doll built from the catalogue: the body parts and one slot object per
// category (named as its field: "eyes", "frockSleeve2", "pantRightLeg", ...),
// all sharing the doll frame so that every item picture lands where the
// catalogue places it. Each slot has a sparkle child (the trousers group has
// two, then its picture as child 2 and the legs).
struct BuiltDoll {
  engine::GameObject* root = nullptr;
  game::DollSlots slots;
  std::vector<engine::Ref<engine::ui::Image>> bodyParts;
};

// `dressed`: the player's doll starts in the default look (eyes, mouth and
// hair entry 0 and frock entry 0); otherwise the doll starts bare, every item
// slot hidden but eyes, mouth and hair. The background is not part of a doll.
BuiltDoll BuildDoll(engine::GameObject& parent, const std::string& name, const game::Catalogue& catalogue,
                    engine::Vec2 position, float scale, bool dressed);

// Every item's pictures and the skin tones, by category and index.
void FillItemSprites(const game::Catalogue& catalogue, game::ItemSprites& sprites);

}  // namespace scenes
