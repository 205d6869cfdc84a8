#pragma once
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "game/content/catalogue.h"
#include "game/dressup/doll.h"
#include "game/state/screen_numbers.h"

namespace scenes {

// A doll built from the catalogue by the doll description (game/dressup/
// doll.h): the body parts and one slot object per category (named as its
// field: "eyes", "frockSleeve2", "pantRightLeg", ...), in the catalogue's
// layer order, all sharing the doll frame so that every item picture lands
// where the catalogue places it. Each slot has the sparkle children its rule
// asks for; the trousers group then holds its picture (child 2) and the
// legs. The structure is checked as it is built: a doll that does not match
// the description stops the game with a log line saying what is wrong.
// The doll of the start screens and the main menu is drawn at this scale (the
// gameplay screen's at game::kDollScale).
inline constexpr float kMenuDollScale = 0.46f;

struct BuiltDoll {
  engine::GameObject* root = nullptr;
  game::DollSlots slots;
  std::vector<engine::Ref<engine::ui::Image>> bodyParts;
};

// The doll starts in game::DressStartingLook (`dressed`: with frock 0; the
// opponent's doll is not). The background is not part of a doll. A doll in an
// arm pose (`pose`, one of the catalogue's poses) draws in the pose's order,
// with its body parts and a coat's sleeves apart; dress her with the pose's
// pictures (FillItemSprites with the same pose).
BuiltDoll BuildDoll(engine::GameObject& parent, const std::string& name,
                    const game::Catalogue& catalogue, engine::Vec2 position, float scale,
                    bool dressed, const game::DollPose* pose = nullptr);

// Every item's pictures and the skin tones, by category and index; with a
// pose index, each item's pictures in that arm pose where they differ.
void FillItemSprites(const game::Catalogue& catalogue, game::ItemSprites& sprites, size_t pose = 0);

}  // namespace scenes
