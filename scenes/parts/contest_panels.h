#pragma once
#include "engine/core/game_object.h"
#include "game/contest/button_script.h"
#include "game/contest/reward_script.h"
#include "game/contest/scoring_and_comparing.h"
#include "game/contest/vs_anim_play.h"
#include "game/dressup/dress_up.h"
#include "game/economy/coin_handler.h"

namespace scenes {

// The contest's panels on the gameplay screen, wired to its controllers: the
// versus panel, the scoring panel and the level-complete panel with its
// multiplier arrow. Coins paid by the reward fly to `coinBar`.
void BuildContestPanels(engine::GameObject& canvas, game::ButtonScript& screen,
                        game::DressUp& dress, game::ScoringAndComparing& sheet,
                        game::RewardScript& reward, game::VsAnimPlay& versus,
                        game::CoinBar& coinBar);

// The raised floor both dolls stand on while they are scored ("Stage",
// hidden): the player's doll is moved up to the back of it and the
// opponent's stands at its front. Built before the dolls, so drawn behind them.
engine::GameObject& AddScoringStage(engine::GameObject& canvas);

}  // namespace scenes
