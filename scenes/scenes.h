#pragma once
#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace scenes {

// Registers every scene of the game with its build number: 0 "Consent",
// 1 "Splash", then "MainMenu", "Loading", "GamePlay".
void RegisterAll(engine::Engine& engine);

// One builder per scene.
void BuildConsent(engine::GameObject& root);
void BuildSplash(engine::GameObject& root);
void BuildMainMenu(engine::GameObject& root);
void BuildLoading(engine::GameObject& root);
void BuildGamePlay(engine::GameObject& root);

}  // namespace scenes
