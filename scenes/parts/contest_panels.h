#pragma once
#include "engine/core/game_object.h"
#include "game/contest/button_script.h"
#include "game/contest/reward_script.h"
#include "game/contest/vs_anim_play.h"
#include "game/dressup/dress_up.h"

namespace scenes {

// The contest's panels on the gameplay screen, wired to its controllers: the
// versus panel, the scoring panel and the level-complete panel with its
// multiplier arrow.
void BuildContestPanels(engine::GameObject& canvas, game::ButtonScript& screen, game::DressUp& dress,
                        game::RewardScript& reward, game::VsAnimPlay& versus);

}  // namespace scenes
