#pragma once
// A fashion show's scene content on the gameplay screen: the runway's floor
// and the two rivals' dolls (behind and beside the player's doll), then the
// show's controller with its buttons (WalkButton in DoneButton's place,
// ThemeCardButton), the theme's card ("ThemeCard"), the flash, the judges'
// scores ("JudgeScores", judges "Judge0" ... "Judge2" with "StarsText"), the
// podium ("ShowResultPanel" with "ShowRibbon") and the judges' why page
// ("ShowWhyPanel"). Outside a show only the hidden panels are there.
#include <array>

#include "engine/core/game_object.h"
#include "game/content/catalogue.h"
#include "game/contest/button_script.h"
#include "game/contest/reward_script.h"
#include "game/dressup/dress_up.h"
#include "game/studio/photo_studio.h"
#include "scenes/doll.h"

namespace scenes {

struct RunwayContent {
  engine::GameObject* runway = nullptr;  // "Runway": the floor and the rivals
  std::array<BuiltDoll, 2> rivals;
};

// The runway (hidden) with its floor and the rivals (hidden), where it is
// drawn: after the screen's background and before the player's doll.
RunwayContent AddRunway(engine::GameObject& canvas, const game::Catalogue& catalogue, bool inShow);

// The show's controller on `controllers` and its panels on `canvas`, over
// everything built before but the photo studio, which the podium's
// StudioButton opens; `inShow` tells it whether the running game is in a show.
void BuildShow(engine::GameObject& canvas, engine::GameObject& controllers, bool inShow,
               game::ButtonScript& screen, game::DressUp& dress, game::RewardScript& reward,
               const RunwayContent& runway, game::PhotoStudio& studio);

}  // namespace scenes
