// The software renderer's fast paths (baked tints, unblended copies of opaque
// pictures and fills, translucent fills blended by our own loop) must draw
// what the plain draw calls draw: the same frame is captured with the fast
// paths on and off and compared pixel for pixel.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/builders.h"
#include "tests/support/frames.h"
#include "tests/support/ui_fixture.h"

namespace {
using namespace testing_support;

// Every destination value under fills of several alphas and colours: our
// blend loop must give exactly the pixels of SDL's blended fill.
class FastFillTest : public testing_support::UiTest {};

TEST_F(FastFillTest, TranslucentFillsMatchTheRendererExactly) {
  namespace ui = engine::ui;
  for (int i = 0; i < 256; ++i) {
    float v = i / 255.0f;
    ui::AddBox(root(), "Ramp" + std::to_string(i), {-512.0f + i * 4 + 2, 0}, {4, 1920},
               {v, 1 - v, v * v, 1});
  }
  const engine::Color fills[] = {{1, 1, 1, 0.25f},
                                 {0.2f, 0.5f, 0.9f, 0.004f},
                                 {1, 0, 0.5f, 0.5f},
                                 {0, 0, 0, 0.55f},
                                 {0.3f, 0.8f, 0.1f, 0.996f}};
  for (size_t k = 0; k < std::size(fills); ++k)
    ui::AddBox(root(), "Fill" + std::to_string(k), {0, -800.0f + k * 400}, {1080, 300}, fills[k]);
  auto [fast, plain] = FastAndPlain(platform());
  Difference d = Compare(fast, plain);
  EXPECT_EQ(d.largest, 0) << d.pixels << " pixels differ";
}

}  // namespace
