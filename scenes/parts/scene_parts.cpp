/*
 * Supplies the parts that several scenes share: the saved state's components, the sound player
 * with its clips, and access to the game manager that outlives a single scene. The two Add
 * functions create new objects under the given root, while PersistentGameManager only looks one up
 * and creates nothing.
 */
#include "scenes/parts/scene_parts.h"

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "game/content/content.h"
#include "game/menus/setting_popup.h"
#include "game/menus/sound_manager.h"
#include "game/state/game_manager.h"
#include "game/state/save_data.h"
#include "game/state/tarvin_save_load.h"

namespace scenes {

void AddSaveComponents(engine::GameObject& root) {
  engine::GameObject& state = root.AddChild("SaveData");
  state.AddComponent<game::SaveData>();
  state.AddComponent<game::Tarvin_SaveLoad>();
}

void AddSoundManager(engine::GameObject& root) {
  const game::Content& content = game::Content::Get();
  engine::GameObject& object = root.AddChild("SoundManager");
  auto& sounds = object.AddComponent<game::SoundManager>();
  object.AddComponent<game::SoundSettingsAtStart>();
  // Short effects and loops get separate sources on separate child objects, so that a loop and an
  // effect can sound together without sharing a clip or its settings.
  sounds.effectSource = &object.AddChild("EffectSource").AddComponent<engine::audio::AudioSource>();
  sounds.loopSource = &object.AddChild("LoopSource").AddComponent<engine::audio::AudioSource>();
  sounds.buttonClick = content.Sound("buttonClick");
  sounds.crossBtnClick = content.Sound("crossBtnClick");
  sounds.SelectClick = content.Sound("SelectClick");
  sounds.categoryClick = content.Sound("categoryClick");
  sounds.itemUnlockClick = content.Sound("itemUnlockClick");
  sounds.LetsPlay = content.Sound("LetsPlay");
  sounds.arrayOfCheerUps = content.cheers();
}

// Passes over a manager whose object is already marked as destroyed and returns the first live
// one. Callers must be ready for nullptr.
game::GameManager* PersistentGameManager() {
  auto& persistent = engine::Engine::Current().persistentRoot();
  for (game::GameManager* manager : persistent.GetComponentsInChildren<game::GameManager>(true))
    if (!manager->gameObject().isDestroyed()) return manager;
  return nullptr;
}

}  // namespace scenes
