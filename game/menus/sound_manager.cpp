/*
 * Plays clips by forwarding them to engine audio sources: one-shot effects go to `effectSource`,
 * the looping clip to `loopSource`. References are resolved at the moment of use, and an empty one
 * means nothing is played.
 */
#include "game/menus/sound_manager.h"

#include "engine/core/engine.h"

namespace game {

void SoundManager::PlayEffect(const engine::audio::AudioClip& clip) {
  if (auto* source = effectSource.get()) source->PlayOneShot(clip);
}

void SoundManager::PlayLoop(const engine::audio::AudioClip& clip) {
  if (auto* source = loopSource.get()) {
    source->clip = clip;
    source->loop = true;
    source->Play();
  }
}

void SoundManager::StopLoop() {
  if (auto* source = loopSource.get()) {
    source->Stop();
    source->clip = {};
  }
}

// The index relies on Range leaving out its upper bound: with 3 clips it must be 0, 1 or 2.
void SoundManager::PlayCherUp() {
  if (arrayOfCheerUps.empty()) return;
  int i = engine::Engine::Current().random().Range(0, static_cast<int>(arrayOfCheerUps.size()));
  PlayEffect(arrayOfCheerUps[i]);
}

void SoundManager::PlayExtraSounds() {
  // Volume is the switch here; the sources are neither started nor stopped.
  for (auto& s : ExtraSound)
    if (auto* source = s.get()) source->volume = 1;
}

void SoundManager::StopExtraSounds() {
  for (auto& s : ExtraSound)
    if (auto* source = s.get()) source->volume = 0;
}

void PlaySound(engine::audio::AudioClip SoundManager::*clip) {
  if (SoundManager* sounds = SoundManager::instance.get()) sounds->PlayEffect(sounds->*clip);
}

void PlayCheer(int index) {
  SoundManager* sounds = SoundManager::instance.get();
  if (sounds && index >= 0 && index < static_cast<int>(sounds->arrayOfCheerUps.size()))
    sounds->PlayEffect(sounds->arrayOfCheerUps[index]);
}

}  // namespace game
