#pragma once
#include <cstdint>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace engine::audio {

// Plays clips on the platform's audio device: its own clip (looping or not),
// and one-shots that overlap each other and the clip. Volume 0 mutes it;
// volume changes reach the sounds already playing. Hiding or destroying its
// object stops it. Without a sound device everything is silent, and
// isPlaying() tells whether the source's own clip was started and not stopped.
class AudioSource : public Component {
 public:
  AudioClip clip;
  float volume = 1;
  bool loop = false;
  bool playOnEnable = false;

  void Play();
  void Stop();
  void PlayOneShot(const AudioClip& oneShot, float volumeScale = 1);
  bool isPlaying() const;
  // The one-shots still sounding.
  size_t oneShotsPlaying() const;

  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void OnDestroy() override { Stop(); }
  void Update() override;

 private:
  struct OneShot {
    uint64_t voice;
    float scale;
  };
  uint64_t voice_ = 0;
  bool started_ = false;
  float appliedVolume_ = -1;
  std::vector<OneShot> oneShots_;
};

}  // namespace engine::audio
