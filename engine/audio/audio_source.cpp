/*
 * Holds handles to voices on the shared audio device, where 0 means no voice: one for the source's
 * own clip and a list for one-shots. Starting a sound records its handle, Update drops finished
 * one-shots and passes on volume changes, and Stop ends both kinds.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/platform/platform.h"

namespace engine::audio {

void AudioSource::Play() {
  platform::AudioDevice* device = platform::Audio();
  // A restart ends the old voice while its handle is still known; one-shots play on.
  if (device && voice_) device->Stop(voice_);
  voice_ = 0;
  // Set even without a device, because isPlaying then answers from this flag.
  started_ = !clip.empty() && isActiveAndEnabled();
  if (!started_) return;
  if (device && device->isOpen()) voice_ = device->Play(clip.path, loop, volume);
  appliedVolume_ = volume;
}

void AudioSource::Stop() {
  if (platform::AudioDevice* device = platform::Audio()) {
    if (voice_) device->Stop(voice_);
    for (const OneShot& s : oneShots_) device->Stop(s.voice);
  }
  voice_ = 0;
  started_ = false;
  oneShots_.clear();
}

void AudioSource::PlayOneShot(const AudioClip& oneShot, float volumeScale) {
  platform::AudioDevice* device = platform::Audio();
  if (oneShot.empty() || !isActiveAndEnabled() || !device || !device->isOpen()) return;
  // The scale is kept for later volume changes: volume 0.5 with scale 0.4 plays at 0.2, and
  // raising volume to 1 gives 0.4.
  if (uint64_t v = device->Play(oneShot.path, false, volume * volumeScale))
    oneShots_.push_back({v, volumeScale});
}

bool AudioSource::isPlaying() const {
  platform::AudioDevice* device = platform::Audio();
  if (!device || !device->isOpen()) return started_;
  return voice_ && device->IsPlaying(voice_);
}

size_t AudioSource::oneShotsPlaying() const {
  platform::AudioDevice* device = platform::Audio();
  if (!device) return 0;
  return static_cast<size_t>(
      std::count_if(oneShots_.begin(), oneShots_.end(),
                    [&](const OneShot& s) { return device->IsPlaying(s.voice); }));
}

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

void AudioSource::Update() {
  platform::AudioDevice* device = platform::Audio();
  if (!device || !device->isOpen()) return;
  // Pruning comes before the unchanged-volume return, or finished one-shots would pile up while
  // the volume stays constant.
  std::erase_if(oneShots_, [&](const OneShot& s) { return !device->IsPlaying(s.voice); });
  if (volume == appliedVolume_) return;
  appliedVolume_ = volume;
  if (voice_) device->SetVolume(voice_, volume);
  for (const OneShot& s : oneShots_) device->SetVolume(s.voice, volume * s.scale);
}

}  // namespace engine::audio
