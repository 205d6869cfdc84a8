#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine::platform {

// The sound card through SDL2_mixer: clips loaded once from the asset folder,
// each play on its own mixer channel, except that one looping clip at a time
// (the music) streams from its file as it plays instead of being decoded
// whole when it starts. When no device can be opened the game goes on in
// silence and every play returns 0.
class AudioDevice {
 public:
  explicit AudioDevice(bool open);
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  bool isOpen() const { return open_; }
  // Starts a clip (asset path); returns its voice, 0 when nothing plays.
  uint64_t Play(const std::string& clip, bool loop, float volume);
  void Stop(uint64_t voice);
  bool IsPlaying(uint64_t voice) const;
  void SetVolume(uint64_t voice, float volume);
  // Holds every voice (the music too) where it is, and a voice started
  // meanwhile, and lets them play on; paused() asks the mixer.
  void SetPaused(bool paused);
  bool paused() const;
  // The voice plays as the stream, not from a clip decoded in memory.
  bool Streams(uint64_t voice) const { return voice != 0 && voice == streamVoice_; }
  // Seconds of a clip; 0 when it cannot be read.
  float ClipLength(const std::string& clip);

 private:
  Mix_Chunk* Chunk(const std::string& clip);
  int ChannelOf(uint64_t voice) const;

  bool open_ = false;
  bool paused_ = false;
  int frequency_ = 0, channelsOut_ = 0;
  uint16_t format_ = 0;
  std::map<std::string, Mix_Chunk*> chunks_;
  std::vector<uint64_t> voiceOnChannel_;  // which voice each mixer channel plays
  Mix_Music* stream_ = nullptr;
  uint64_t streamVoice_ = 0;
  void StopStream();
  uint64_t nextVoice_ = 1;
};

}  // namespace engine::platform
