/*
 * Claims the shared instance when none is set, otherwise destroys its own object.
 */
#include "game/state/game_manager.h"

#include "engine/core/engine.h"

namespace game {

void GameManager::Awake() {
  auto& eng = engine::Engine::Current();
  if (!Instance)
    Instance = this;
  else
    eng.Destroy(gameObject());
  eng.DontDestroyOnLoad(gameObject());
}

}  // namespace game
