#pragma once
#include "engine/core/game_object.h"

namespace scenes {

// The "why" of a contest: a button just above the level-complete panel ("WhyButton")
// opens a popup ("ScoreExplainedPanel") that shows, for each group, both
// dolls' points and the player's categories as their icons: a tick on those
// that scored, "+N" under those left empty, and the best one to add in words
// ("Add shoes for +6!"). It is filled each time it opens; the reward buttons
// behind it are not held up.
void BuildScoreExplainedPanel(engine::GameObject& canvas, engine::GameObject& levelCompletePanel);

}  // namespace scenes
