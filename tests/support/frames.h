#pragma once
// Comparing two captured frames of the same screen, drawn with the software
// renderer's fast paths on and off.
#include <algorithm>
#include <cstdlib>
#include <set>
#include <utility>

#include "engine/platform/graphics.h"
#include "engine/platform/platform.h"

namespace testing_support {
using engine::platform::Picture;

struct Difference {
  int largest = 0;  // per channel, 0..255
  long pixels = 0;  // pixels that differ at all
};

inline Difference Compare(const Picture& a, const Picture& b) {
  Difference d;
  for (size_t i = 0; i < a.pixels.size(); i += 3) {
    int most = 0;
    for (size_t k = 0; k < 3; ++k)
      most = std::max(most, std::abs(a.pixels[i + k] - b.pixels[i + k]));
    d.largest = std::max(d.largest, most);
    d.pixels += most > 0;
  }
  return d;
}

inline size_t Colours(const Picture& p) {
  std::set<uint32_t> seen;
  for (size_t i = 0; i < p.pixels.size(); i += 3 * 97)
    seen.insert(p.pixels[i] << 16 | p.pixels[i + 1] << 8 | p.pixels[i + 2]);
  return seen.size();
}

// The frame as it is now, drawn with the fast paths on (after a frame that
// settles the raster sizes) and with them off.
inline std::pair<Picture, Picture> FastAndPlain(engine::platform::Platform& platform) {
  for (int i = 0; i < 2; ++i) {
    platform.NewFrame();
    platform.Capture();
  }
  platform.NewFrame();
  Picture fast = platform.Capture();
  platform.graphics().SetFastPaths(false);
  platform.NewFrame();
  Picture plain = platform.Capture();
  platform.graphics().SetFastPaths(true);
  return {std::move(fast), std::move(plain)};
}

}  // namespace testing_support
