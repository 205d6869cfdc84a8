// A raster made in bands of rows across slices (a pool without workers, the
// browser) shows what the raster made whole shows, to within the rounding of
// an edge.
#include "engine/platform/raster_bands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/platform/picture_sources.h"
#include "engine/platform/pixel_loops.h"

namespace {
using engine::platform::RasterInBands;

struct Compared {
  int largestDifference = 0;  // in any channel of any pixel
  long pixelsDiffering = 0;
  int rowsAllTransparent = 0;  // a seam between bands
};

Compared Compare(SDL_Surface* a, SDL_Surface* b) {
  Compared c;
  for (int y = 0; y < a->h; ++y) {
    const auto* ra = reinterpret_cast<const Uint32*>(static_cast<Uint8*>(a->pixels) + y * a->pitch);
    const auto* rb = reinterpret_cast<const Uint32*>(static_cast<Uint8*>(b->pixels) + y * b->pitch);
    bool clear = true;
    for (int x = 0; x < a->w; ++x) {
      // As drawn: each colour times its alpha (a clear pixel's colour shows nowhere).
      const int alphaA = static_cast<int>(ra[x] >> 24), alphaB = static_cast<int>(rb[x] >> 24);
      int most = std::abs(alphaA - alphaB);
      for (int shift = 0; shift < 24; shift += 8)
        most = std::max(most, std::abs(static_cast<int>((ra[x] >> shift) & 0xFF) * alphaA / 255 -
                                       static_cast<int>((rb[x] >> shift) & 0xFF) * alphaB / 255));
      c.largestDifference = std::max(c.largestDifference, most);
      c.pixelsDiffering += most > 0;
      clear = clear && (ra[x] >> 24) == 0;
    }
    c.rowsAllTransparent += clear;
  }
  return c;
}

// Made a few rows at a time: every step is given a deadline already passed.
SDL_Surface* InBands(const std::string& svg, int w, int h, int* steps) {
  RasterInBands bands(svg, w, h, 7);
  *steps = 1;
  while (!bands.Step(RasterInBands::Clock::now())) ++*steps;
  return bands.Take();
}

TEST(RasterBandsTest, BandsGiveTheRasterMadeWhole) {
  struct Case {
    const char* picture;
    int width, height;
  } cases[] = {
      {"sprites/bg/bg_01.svg", 1080, 1920},  // a full-screen room
      {"sprites/ui/panel.svg", 1000, 1500},  // wider than asked: its width sets the scale
      {"sprites/ui/panel.svg", 900, 1160},   // its height sets the scale
      {"sprites/ui/panel.svg", 333, 451},    // odd sizes, bands not a whole number of rows
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.picture) + " at " + std::to_string(c.width) + " x " +
                 std::to_string(c.height));
    const engine::platform::SourceInfo& src = engine::platform::Source(c.picture);
    ASSERT_TRUE(src.ok && src.svg);
    SDL_Surface* whole = engine::platform::InCanvasFormat(
        engine::platform::SvgRasterSource{&src.bytes, c.width, c.height}());
    int steps = 0;
    SDL_Surface* banded = InBands(src.bytes, c.width, c.height, &steps);
    ASSERT_TRUE(whole && banded);
    EXPECT_GT(steps, 4);
    ASSERT_EQ(banded->w, whole->w);
    ASSERT_EQ(banded->h, whole->h);
    const Compared diff = Compare(banded, whole);
    // Curves flattened from other offsets shift an edge pixel's coverage by
    // a few percent at most; a band a row out of place, or missing, or in
    // other colours shows whole edges or rows.
    EXPECT_LE(diff.largestDifference, 24);
    EXPECT_LT(diff.pixelsDiffering, banded->w * banded->h / 200);
    EXPECT_EQ(diff.rowsAllTransparent, Compare(whole, whole).rowsAllTransparent);
    SDL_FreeSurface(whole);
    SDL_FreeSurface(banded);
  }
}

// A root tag of another form (more attributes, a size in other units) is
// made whole, in one step, as it would be at once.
TEST(RasterBandsTest, AnSvgOfAnotherFormIsMadeWholeInOneStep) {
  const std::string svg =
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100mm\" height=\"100\" "
      "viewBox=\"0 0 100 100\"><circle cx=\"50\" cy=\"50\" r=\"40\" fill=\"#c04080\"/></svg>";
  int steps = 0;
  SDL_Surface* banded = InBands(svg, 200, 200, &steps);
  SDL_Surface* whole =
      engine::platform::InCanvasFormat(engine::platform::SvgRasterSource{&svg, 200, 200}());
  ASSERT_TRUE(banded && whole);
  EXPECT_EQ(steps, 1);
  ASSERT_EQ(banded->w, whole->w);
  ASSERT_EQ(banded->h, whole->h);
  EXPECT_EQ(Compare(banded, whole).pixelsDiffering, 0);
  SDL_FreeSurface(whole);
  SDL_FreeSurface(banded);
}

}  // namespace
