#pragma once
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace game {

// The scene's sound player: every effect of the game is played through it.
class SoundManager : public engine::Component {
 public:
  static inline engine::Ref<SoundManager> instance;

  engine::Ref<engine::audio::AudioSource> effectSource;
  engine::Ref<engine::audio::AudioSource> loopSource;
  engine::audio::AudioClip buttonClick, crossBtnClick, SelectClick, categoryClick, itemUnlockClick;
  std::vector<engine::audio::AudioClip> arrayOfCheerUps;
  engine::audio::AudioClip LetsPlay;
  std::vector<engine::Ref<engine::audio::AudioSource>> ExtraSound;

  void Awake() override { instance = this; }

  void PlayEffect(const engine::audio::AudioClip& clip);
  void ButtonSound() { PlayEffect(buttonClick); }
  void CrossBtnSound() { PlayEffect(crossBtnClick); }
  void PlayLoop(const engine::audio::AudioClip& clip);
  void StopLoop();
  void PlayCherUp();
  void PlayExtraSounds();
  void StopExtraSounds();
};

// Plays a clip through the scene's sound player, when there is one.
void PlaySound(engine::audio::AudioClip SoundManager::*clip);
// Plays entry `index` of the cheer clips, when there is one.
void PlayCheer(int index);

}  // namespace game
