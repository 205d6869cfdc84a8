#pragma once
#include <cstdint>
#include <deque>
#include <random>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// The game's one random source. Tests seed it, or feed it the exact values
// the next draws must return.
class Random {
 public:
  explicit Random(uint32_t seed = 5489u) : gen_(seed) {}
  void Seed(uint32_t seed) { gen_.seed(seed); }

  // Integer in [a, b): the upper bound is excluded; a when b <= a.
  int Range(int a, int b);
  // Float in [a, b], both bounds included.
  float Range(float a, float b);
  // A colour from hue, saturation and value ranges (each in 0..1), alpha 1.
  Color ColorHSV(float hueMin, float hueMax, float satMin, float satMax, float valMin,
                 float valMax);
  static Color HSVToRGB(float h, float s, float v);

  // The next integer draws return these values, in order, as given.
  void FeedInts(const std::vector<int>& values) {
    ints_.insert(ints_.end(), values.begin(), values.end());
  }
  void FeedFloats(const std::vector<float>& values) {
    floats_.insert(floats_.end(), values.begin(), values.end());
  }

 private:
  std::mt19937 gen_;
  std::deque<int> ints_;
  std::deque<float> floats_;
};

}  // namespace engine
