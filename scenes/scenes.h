#pragma once
#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace scenes {

// Registers every scene of the game with its build number: 0 "Consent",
// 1 "Splash", then "MainMenu", "Loading", "GamePlay". A new scene is one
// builder in its own file, `scenes/<scene>.cpp`, declared here and added to
// the table in register_all.cpp.
void RegisterAll(engine::Engine& engine);

// One builder per scene.
void BuildConsent(engine::GameObject& root);
void BuildSplash(engine::GameObject& root);
void BuildMainMenu(engine::GameObject& root);
void BuildLoading(engine::GameObject& root);
void BuildGamePlay(engine::GameObject& root);

// The note that a save did not reach the disk, kept over every screen; the
// first scene adds it.
void AddSaveNotice(engine::GameObject& root);
// The grown-up check (game::GrownUpCheck), kept over every screen, and the
// log of the game's use that the grown-ups' corner shows (game::UsageLog):
// each scene adds them, and the first ones built serve the whole run.
void AddGrownUpCheck(engine::GameObject& root);

}  // namespace scenes
