#pragma once
#include <string>

namespace engine::audio {

// A sound clip: a file in the asset folder ("sounds/click.wav"), loaded the
// first time it plays.
struct AudioClip {
  std::string path;
  AudioClip() = default;
  AudioClip(std::string file) : path(std::move(file)) {}
  AudioClip(const char* file) : path(file) {}
  bool empty() const { return path.empty(); }
  friend bool operator==(const AudioClip&, const AudioClip&) = default;
};

}  // namespace engine::audio
