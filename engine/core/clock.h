#pragma once
#include <cstdint>

namespace engine {

// The one clock: frame time = real frame time x time scale.
class Clock {
 public:
  void Advance(float realDelta) {
    unscaledDeltaTime = realDelta;
    deltaTime = realDelta * timeScale;
    unscaledTime += realDelta;
    time += deltaTime;
    ++frameCount;
  }
  // Pauses that overlap (the settings popup, an advert's pacing overlay) share
  // one count: time stands still while any is held, and the scale returns to 1
  // only when the last one is released, so neither unpauses the other.
  void Pause() {
    ++pauseCount_;
    timeScale = 0;
  }
  void Resume() {
    if (pauseCount_ == 0) return;
    if (--pauseCount_ == 0) timeScale = 1;
  }
  int PauseCount() const { return pauseCount_; }

  float timeScale = 1;
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  double time = 0;          // scaled seconds since start
  double unscaledTime = 0;  // real seconds since start
  int64_t frameCount = 0;

 private:
  int pauseCount_ = 0;
};

}  // namespace engine
