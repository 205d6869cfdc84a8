/*
 * Plays sounds through SDL_mixer and names each started one by a voice number. Play tries to
 * stream the first looping clip as music and puts everything else on a mixer channel, from a chunk
 * cached by clip name. Stop, IsPlaying and SetVolume look the voice up again, first as the stream
 * and then in voiceOnChannel_. Numbers are not handed out twice, so an old voice cannot reach the
 * sound that later took its channel.
 */
#include "engine/platform/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/platform/assets.h"

namespace engine::platform {
namespace {
constexpr int kChannels = 32;
// Maps 0..1 to the mixer's 0..128, clamping what lies outside: 0.5 gives 64.
int MixVolume(float v) {
  return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

AudioDevice::AudioDevice(bool open) {
  if (!open) return;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
      Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Log(std::string("No sound: ") + Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  open_ = true;
  Mix_AllocateChannels(kChannels);
  voiceOnChannel_.assign(kChannels, 0);
  // Asks for the format really in use, which ClipLength needs to turn bytes into seconds.
  Mix_QuerySpec(&frequency_, &format_, &channelsOut_);
}

AudioDevice::~AudioDevice() {
  if (!open_) return;
  // Channels and music are halted before their data is freed, and the data is freed before the
  // mixer closes.
  Mix_HaltChannel(-1);
  StopStream();
  for (auto& [name, chunk] : chunks_)
    if (chunk) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* AudioDevice::Chunk(const std::string& clip) {
  if (!open_ || clip.empty()) return nullptr;
  if (auto it = chunks_.find(clip); it != chunks_.end()) return it->second;
  Mix_Chunk* chunk = Mix_LoadWAV(AssetPath(clip).c_str());
  if (!chunk) Log("Cannot read the sound " + AssetPath(clip).string() + ": " + Mix_GetError());
  // A failed load is stored as null too, so a missing file is logged once and not read again at
  // each play.
  chunks_[clip] = chunk;
  return chunk;
}

int AudioDevice::ChannelOf(uint64_t voice) const {
  // Free channels hold 0 in voiceOnChannel_, so voice 0 would otherwise match one of them.
  if (voice == 0) return -1;
  for (size_t c = 0; c < voiceOnChannel_.size(); ++c)
    if (voiceOnChannel_[c] == voice) return static_cast<int>(c);
  return -1;
}

void AudioDevice::StopStream() {
  if (!stream_) return;
  Mix_HaltMusic();
  Mix_FreeMusic(stream_);
  stream_ = nullptr;
  streamVoice_ = 0;
}

uint64_t AudioDevice::Play(const std::string& clip, bool loop, float volume) {
  // While a stream exists, or if streaming fails, a looping clip falls through to a channel and
  // loops there.
  if (loop && !stream_ && open_ && !clip.empty())
    if (Mix_Music* music = Mix_LoadMUS(AssetPath(clip).c_str())) {
      if (Mix_PlayMusic(music, -1) == 0) {
        Mix_VolumeMusic(MixVolume(volume));
        if (paused_) Mix_PauseMusic();
        stream_ = music;
        streamVoice_ = nextVoice_++;
        return streamVoice_;
      }
      Mix_FreeMusic(music);
    }
  Mix_Chunk* chunk = Chunk(clip);
  if (!chunk) return 0;
  int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (channel < 0) return 0;  // every channel busy
  // A channel keeps the volume of its last voice, so it is set for each new one.
  Mix_Volume(channel, MixVolume(volume));
  if (paused_) Mix_Pause(channel);
  uint64_t voice = nextVoice_++;
  voiceOnChannel_[channel] = voice;
  return voice;
}

void AudioDevice::Stop(uint64_t voice) {
  if (Streams(voice)) return StopStream();
  int c = ChannelOf(voice);
  if (c < 0) return;
  Mix_HaltChannel(c);
  voiceOnChannel_[c] = 0;
}

bool AudioDevice::IsPlaying(uint64_t voice) const {
  if (Streams(voice)) return Mix_PlayingMusic() != 0;
  int c = ChannelOf(voice);
  // The entry outlives a sound that ran to its end, so the mixer has to be asked as well.
  return c >= 0 && Mix_Playing(c) != 0;
}

void AudioDevice::SetVolume(uint64_t voice, float volume) {
  if (Streams(voice)) {
    Mix_VolumeMusic(MixVolume(volume));
    return;
  }
  int c = ChannelOf(voice);
  if (c >= 0) Mix_Volume(c, MixVolume(volume));
}

float AudioDevice::ClipLength(const std::string& clip) {
  Mix_Chunk* chunk = Chunk(clip);
  if (!chunk || frequency_ <= 0) return 0;
  int bytesPerSample = SDL_AUDIO_BITSIZE(format_) / 8;
  // Chunks are held in the device's format: at 44100 Hz, 16 bits and 2 channels, 176400 bytes make
  // 1 second.
  return static_cast<float>(chunk->alen) / (bytesPerSample * channelsOut_ * frequency_);
}

void AudioDevice::SetPaused(bool paused) {
  // Kept even without a device; Play reads it to hold voices started during a pause.
  paused_ = paused;
  if (!open_) return;
  if (paused) {
    Mix_Pause(-1);
    Mix_PauseMusic();
  } else {
    Mix_Resume(-1);
    Mix_ResumeMusic();
  }
}

bool AudioDevice::paused() const {
  // Every voice the mixer holds stands still.
  return open_ && paused_ && Mix_Paused(-1) >= Mix_Playing(-1) && (!stream_ || Mix_PausedMusic());
}

}  // namespace engine::platform
