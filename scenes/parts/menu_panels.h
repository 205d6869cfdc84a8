#pragma once
#include "engine/core/game_object.h"
#include "game/menus/main_menu_manager.h"

namespace scenes {

// The main menu's panels, each built in its own file and wired to the menu's
// controller; each returns the panel object (hidden) that the menu shows.
engine::GameObject& BuildDailyRewardPanel(engine::GameObject& canvas, game::MainMenuManager& menu);

// The daily-reward item picker with its copies of the reward categories'
// items, built from the gameplay screen's catalogue (data only: nothing of it
// is drawn or tapped).
void BuildDailyRewardPicker(engine::GameObject& root);

}  // namespace scenes
