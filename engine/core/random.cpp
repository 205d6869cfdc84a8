/*
 * Draws numbers and colours. Fed values come out first, without a range check, and the generator
 * serves once a queue is empty; ColorHSV draws through the float Range, so fed floats steer it
 * too.
 */
#include "engine/core/random.h"

#include <algorithm>
#include <cmath>

namespace engine {

int Random::Range(int a, int b) {
  if (!ints_.empty()) {
    int v = ints_.front();
    ints_.pop_front();
    return v;
  }
  // An empty range must return here, since the distribution below needs a <= b - 1.
  if (b <= a) return a;
  return std::uniform_int_distribution<int>(a, b - 1)(gen_);
}

float Random::Range(float a, float b) {
  if (!floats_.empty()) {
    float v = floats_.front();
    floats_.pop_front();
    return v;
  }
  if (b <= a) return a;
  // Draw in [0, 1] inclusive so that both bounds can come out.
  float u = static_cast<float>(gen_() - gen_.min()) / static_cast<float>(gen_.max() - gen_.min());
  return a + (b - a) * u;
}

Color Random::ColorHSV(float hMin, float hMax, float sMin, float sMax, float vMin, float vMax) {
  float h = Range(hMin, hMax), s = Range(sMin, sMax), v = Range(vMin, vMax);
  return HSVToRGB(h, s, v);
}

Color Random::HSVToRGB(float h, float s, float v) {
  // Hue wraps instead of clamping: 1.25 becomes 0.25 and -0.25 becomes 0.75.
  h = h - std::floor(h);
  s = std::clamp(s, 0.f, 1.f);
  v = std::clamp(v, 0.f, 1.f);
  float c = v * s;
  float hp = h * 6.f;
  // With h 0.25 and s = v = 1, hp is 1.5 and x is 0.5, so case 1 gives (0.5, 1, 0).
  float x = c * (1.f - std::fabs(std::fmod(hp, 2.f) - 1.f));
  float r = 0, g = 0, b = 0;
  switch (static_cast<int>(hp) % 6) {
    case 0:
      r = c;
      g = x;
      break;
    case 1:
      r = x;
      g = c;
      break;
    case 2:
      g = c;
      b = x;
      break;
    case 3:
      g = x;
      b = c;
      break;
    case 4:
      r = x;
      b = c;
      break;
    default:
      r = c;
      b = x;
      break;
  }
  float m = v - c;
  return {r + m, g + m, b + m, 1.f};
}

}  // namespace engine
