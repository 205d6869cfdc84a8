#pragma once
#include "engine/core/game_object.h"

namespace scenes {

// The save components every screen that uses the saved state has.
void AddSaveComponents(engine::GameObject& root);
// The scene's sound player with the game's clips.
void AddSoundManager(engine::GameObject& root);

}  // namespace scenes
