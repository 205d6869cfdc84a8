#pragma once
#include "engine/core/game_object.h"

namespace game {
class GameManager;
}

namespace scenes {

// The save components every screen that uses the saved state has.
void AddSaveComponents(engine::GameObject& root);
// The scene's sound player with the game's clips.
void AddSoundManager(engine::GameObject& root);
// The archive editing context lives in the persistent area from the consent
// scene on; nullptr when the game started elsewhere.
game::GameManager* PersistentGameManager();

}  // namespace scenes
