#pragma once
#include "engine/core/game_object.h"
#include "game/contest/scoring_and_comparing.h"
#include "game/dressup/dress_up.h"

namespace scenes {

// The "why" of a contest: a button just above the level-complete panel ("WhyButton")
// opens a popup ("ScoreExplainedPanel") that shows, for each group, both
// dolls' points and the player's categories as their icons: a tick on those
// that scored, "+N" under those left empty, and the best one to add in words
// ("Add shoes for +6!"). It is filled each time it opens; the reward buttons
// behind it are not held up.
// `sheet` holds the scores, `dress` the opponent's name.
void BuildScoreExplainedPanel(engine::GameObject& canvas, engine::GameObject& levelCompletePanel,
                              game::ScoringAndComparing& sheet, game::DressUp& dress);

}  // namespace scenes
