/*
 * Awake decides which copy owns the static instance, and the rest relies on that: Start plays only
 * for the owner, and Source returns the owner's audio source, or null while there is none.
 */
#include "game/menus/bg_music_script.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace game {

engine::audio::AudioSource* BGMusicScript::Source() {
  BGMusicScript* music = Instance();
  return music ? music->gameObject().GetComponent<engine::audio::AudioSource>() : nullptr;
}

void BGMusicScript::Awake() {
  if (instance && instance.get() != this) {
    // Returns with instance untouched, so Source keeps finding the surviving copy.
    engine::Engine::Current().Destroy(gameObject());
    return;
  }
  instance = this;
  engine::Engine::Current().DontDestroyOnLoad(gameObject());
}

void BGMusicScript::Start() {
  // The music starts once, with the first copy, and loops from then on.
  if (instance.get() != this) return;
  if (auto* source = gameObject().GetComponent<engine::audio::AudioSource>())
    if (!source->isPlaying()) {
      source->loop = true;
      source->Play();
    }
}

}  // namespace game
