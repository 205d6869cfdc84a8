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
  float timeScale = 1;
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  double time = 0;          // scaled seconds since start
  double unscaledTime = 0;  // real seconds since start
  int64_t frameCount = 0;
};

}  // namespace engine
