// SVG pictures are rasterised at the size they are drawn, and the cache of
// rasters stays within its memory budget.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/platform/graphics.h"
#include "engine/platform/picture_sources.h"
#include "engine/platform/texture_cache.h"
#include "engine/ui/builders.h"
#include "engine/ui/prepared_pictures.h"
#include "engine/ui/scroll_view.h"
#include "tests/support/ui_fixture.h"

namespace {
namespace ui = engine::ui;

using testing_support::kRedBlueSvg;

class RasterCacheTest : public testing_support::UiTest {};

// Counts the components of its kind woken (their creation step run).
struct WakeCounter : engine::Component {
  static inline int count = 0;
  void Awake() override { ++count; }
};

TEST_F(RasterCacheTest, AnSvgDrawnLargeIsRasterisedLargeSoItsEdgesStaySharp) {
  std::string file = WriteFile("red_blue.svg", kRedBlueSvg);
  ui::AddImage(root(), "Big", {0, 0}, {800, 800}, file);
  auto frame = Draw();
  // An 8x enlargement of a 100-pixel raster would blur the edge over ~8 pixels.
  EXPECT_TRUE(Near(Pixel(frame, {-3, 0}), {255, 0, 0}));
  EXPECT_TRUE(Near(Pixel(frame, {3, 0}), {0, 0, 255}));
  EXPECT_GE(platform().graphics().cacheBytes(), 800u * 800u * 4u);
  EXPECT_LT(platform().graphics().cacheBytes(), 900u * 900u * 4u);
  EXPECT_EQ(platform().graphics().PictureSize(file).x, 100);
}

// A picture breathing (shrinking a little and back, as the logo does) is
// drawn from the raster of its size at rest, scaled, and looks as a raster
// made at each size would; one that shrinks further gets smaller rasters.
TEST_F(RasterCacheTest, APulsingPictureIsDrawnFromTheRasterOfItsSizeAtRest) {
  engine::platform::Graphics& graphics = platform().graphics();
  ui::Image& image =
      ui::AddImage(root(), "Pulsing", {0, 0}, {500, 500}, WriteFile("red_blue.svg", kRedBlueSvg));
  struct Pulse {
    float least;          // the smallest scale it shrinks to
    int fewest, rasters;  // made for the pulse, past the one at rest
  };
  // Half its size: rasters stepped by an eighth of an octave, from a fifth down.
  for (Pulse pulse : {Pulse{0.9f, 0, 0}, Pulse{0.5f, 1, 7}}) {
    SCOPED_TRACE(pulse.least);
    image.gameObject().localScale = {1, 1, 1};
    for (int i = 0; i < 3; ++i) Draw();  // at rest
    const int atRest = graphics.rastersStarted();
    engine::platform::Picture pulsed;
    for (int i = 0; i <= 20; ++i) {  // down and back, a frame each step
      const float s = 1.0f - (1 - pulse.least) * static_cast<float>(i <= 10 ? i : 20 - i) / 10;
      image.gameObject().localScale = {s, s, 1};
      engine::platform::Picture frame = Draw();
      if (i == 7) pulsed = std::move(frame);
    }
    EXPECT_GE(graphics.rastersStarted() - atRest, pulse.fewest);
    EXPECT_LE(graphics.rastersStarted() - atRest, pulse.rasters);
    if (pulse.rasters == 0) {  // scaled, it draws what a raster of its size draws
      const float s = 1.0f - (1 - pulse.least) * 0.7f;
      image.gameObject().localScale = {s, s, 1};
      graphics.SetRastersBesideFrame(false);
      image.sprite.path = WriteFile("red_blue_again.svg", kRedBlueSvg);
      const engine::platform::Picture exact = Draw();
      int differing = 0;
      for (size_t i = 0; i < exact.pixels.size(); ++i)
        differing += std::abs(exact.pixels[i] - pulsed.pixels[i]) > 8;
      EXPECT_LE(differing, 6 * 500) << "at most a line of pixels along the picture's edges";
      graphics.SetRastersBesideFrame(true);
    }
  }
}

// A picture whose size changes slowly (a logo breathing, a long tween)
// keeps each pixel size for a frame or two: it is drawn from a few rasters of
// stepped sizes rather than one raster for each size it holds, and once it
// comes to rest its own size is made and drawn as a picture drawn at that
// size at once.
TEST_F(RasterCacheTest, APictureChangingSizeSlowlyIsDrawnFromAFewRasters) {
  engine::platform::Graphics& graphics = platform().graphics();
  ui::Image& image =
      ui::AddImage(root(), "Logo", {0, 0}, {400, 400}, WriteFile("red_blue.svg", kRedBlueSvg));
  auto frameWithItsRasters = [&] {
    graphics.WaitForRasters();
    return Draw();
  };
  frameWithItsRasters();
  const int still = graphics.rastersStarted();
  for (int i = 0; i < 60; ++i) {  // a pixel every other frame, out and part of the way back
    const int step = i / 2;
    const float side = 400.0f + static_cast<float>(step < 20 ? step : 39 - step);
    image.gameObject().GetComponent<ui::Rect>()->size = {side, side};
    frameWithItsRasters();
  }
  EXPECT_LE(graphics.rastersStarted() - still, 2);
  engine::platform::Picture held;
  for (int i = 0; i < 4; ++i) held = frameWithItsRasters();
  EXPECT_EQ(graphics.rastersStarted() - still, 3) << "its own size once at rest";
  image.sprite.path = WriteFile("red_blue_again.svg", kRedBlueSvg);
  graphics.SetRastersBesideFrame(false);
  EXPECT_EQ(held.pixels, Draw().pixels);
}

TEST_F(RasterCacheTest, OldRastersAreEvictedBeyondTheBudget) {
  std::string file = WriteFile("red_blue.svg", kRedBlueSvg);
  const size_t budget = 4u << 20;
  platform().graphics().SetCacheBudget(budget);
  ui::Image& image = ui::AddImage(root(), "Growing", {0, 0}, {100, 100}, file);
  size_t drawnBytes = 0, largest = 0;
  for (int i = 0; i < 16; ++i) {  // one size a frame, from 300 to ~1100 pixels
    float side = 300 * std::exp2(i / 8.0f);
    image.gameObject().GetComponent<ui::Rect>()->size = {side, side};
    Draw();
    size_t bytes = static_cast<size_t>(side * side * 4);
    drawnBytes += bytes;
    largest = std::max(largest, bytes);
  }
  ASSERT_GT(drawnBytes, 4 * budget);
  EXPECT_LE(platform().graphics().cacheBytes(), budget + largest);
  // What is drawn now is still right after the evictions.
  auto frame = Draw();
  EXPECT_TRUE(Near(Pixel(frame, {-100, 0}), {255, 0, 0}));
}

// A picture whose raster is not made yet: the frame that asks for it goes on
// at once with the placeholder colour in its place, and once its raster is
// made beside the frame it is drawn with the same pixels as a picture drawn
// at once, in the frame.
TEST_F(RasterCacheTest, APictureShowsItsPlaceholderUntilItsRasterMadeBesideTheFrameIsReady) {
  std::string file = WriteFile("red_blue.svg", kRedBlueSvg);
  ui::Image& image = ui::AddImage(root(), "Backdrop", {0, 0}, {400, 400}, file);
  image.placeholder = engine::Color{0, 1, 0, 1};
  auto frameNow = [&] {  // drawn as the game draws it, without waiting for anything
    platform().NewFrame();
    platform().DrawFrame();
    return platform().Capture();
  };
  auto first = frameNow();
  EXPECT_TRUE(Near(Pixel(first, {-100, 0}), {0, 255, 0}));
  EXPECT_TRUE(Near(Pixel(first, {100, 0}), {0, 255, 0}));
  EXPECT_EQ(platform().graphics().rastersPending(), 1u);
  EXPECT_EQ(platform().graphics().rastersMadeInFrame(), 0);
  platform().graphics().WaitForRasters();
  auto ready = frameNow();
  EXPECT_TRUE(Near(Pixel(ready, {-100, 0}), {255, 0, 0}));
  EXPECT_TRUE(Near(Pixel(ready, {100, 0}), {0, 0, 255}));
  EXPECT_EQ(platform().graphics().rastersPending(), 0u);
  // The same picture under another name, rasterised in the frame that draws it.
  image.sprite.path = WriteFile("red_blue_again.svg", kRedBlueSvg);
  platform().graphics().SetRastersBesideFrame(false);
  auto atOnce = frameNow();
  EXPECT_EQ(platform().graphics().rastersMadeInFrame(), 1);
  EXPECT_EQ(ready.pixels, atOnce.pixels);
}

// A screen's hidden panels have their pictures made beside its first frames,
// so that a panel shown later draws them in its first frame.
TEST_F(RasterCacheTest, HiddenPanelsHaveTheirPicturesMadeBesideTheScreensFirstFrames) {
  engine::platform::Graphics& graphics = platform().graphics();
  platform().SetDrawEveryFrame(true);
  engine::GameObject& panel = root().AddChild("Canvas").AddChild("Panel");
  ui::AddImage(panel, "Picture", {0, 0}, {400, 400}, WriteFile("red_blue.svg", kRedBlueSvg));
  panel.SetActive(false);
  eng().Step(1 / 60.f);  // the screen's first frame
  EXPECT_EQ(graphics.rastersPending(), 1u);
  graphics.WaitForRasters();
  eng().Step(1 / 60.f);
  const int started = graphics.rastersStarted();
  panel.SetActive(true);
  eng().Step(1 / 60.f);
  EXPECT_EQ(graphics.rastersStarted(), started);
  auto shown = platform().Capture();  // the frame just drawn
  EXPECT_TRUE(Near(Pixel(shown, {-100, 0}), {255, 0, 0}));
  EXPECT_TRUE(Near(Pixel(shown, {100, 0}), {0, 0, 255}));
}

TEST_F(RasterCacheTest, PreparedPicturesGoToTheWorkersAFewAtATimeAndAllAreMade) {
  engine::platform::Graphics& graphics = platform().graphics();
  platform().SetDrawEveryFrame(true);
  engine::GameObject& panel = root().AddChild("Canvas").AddChild("Panel");
  const std::string file = WriteFile("red_blue.svg", kRedBlueSvg);
  constexpr int kPictures = 30;
  for (int i = 0; i < kPictures; ++i)  // each its own raster size
    ui::AddImage(panel, "Picture" + std::to_string(i), {0, 0}, {100.f + i, 100.f + i}, file);
  panel.SetActive(false);
  eng().Step(1 / 60.f);  // the screen's first frame prepares the panel
  EXPECT_EQ(graphics.rastersPending(), static_cast<size_t>(kPictures));
  EXPECT_LE(graphics.rastersInFlight(), 8) << "the pixels made and not yet taken stay few";
  for (int i = 0; i < 10 * kPictures && graphics.rastersPending() > 0; ++i) {
    graphics.WaitForRasters();
    eng().Step(1 / 60.f);
  }
  EXPECT_EQ(graphics.rastersPending(), 0u);
  EXPECT_EQ(graphics.rastersStarted(), kPictures);
  EXPECT_EQ(graphics.cacheEntries(), static_cast<size_t>(kPictures));
}

TEST_F(RasterCacheTest, APictureInMemoryNoOneHoldsIsLetGoWithItsTintedCopies) {
  auto picture = std::make_shared<engine::platform::Picture>();
  picture->width = picture->height = 300;
  picture->channels = 4;
  picture->pixels.assign(300 * 300 * 4, 200);
  ui::Image& plain =
      ui::AddImage(root(), "Plain", {-200, 0}, {300, 300}, ui::Sprite::FromPicture(picture));
  ui::Image& tinted =
      ui::AddImage(root(), "Tinted", {200, 0}, {300, 300}, ui::Sprite::FromPicture(picture));
  tinted.color = {1, 0.5f, 0.5f, 1};
  Draw();
  const size_t held = platform().graphics().cacheBytes();
  EXPECT_GE(held, 2u * 300 * 300 * 4) << "the picture's raster and its tinted copy";
  eng().Destroy(plain.gameObject());
  eng().Destroy(tinted.gameObject());
  picture.reset();
  eng().Step(1 / 60.f);                // the images go
  for (int i = 0; i < 3; ++i) Draw();  // and the frames that drew them
  EXPECT_LE(platform().graphics().cacheBytes(), held - 2u * 300 * 300 * 4);
}

// Pictures the screen is about to show (a book's next page) are made beside
// the frame without drawing anything, and their arrival draws no frame again;
// a picture that was on screen as its placeholder is drawn once it arrives.
TEST_F(RasterCacheTest, PicturesPreparedAheadArriveWithoutARedrawAndShowAtOnceLater) {
  engine::platform::Graphics& graphics = platform().graphics();
  platform().SetDrawEveryFrame(true);
  const std::string file = WriteFile("red_blue.svg", kRedBlueSvg);
  ui::AddImage(root(), "Still", {0, 600}, {200, 200}, WriteFile("still.svg", kRedBlueSvg));
  auto& ahead =
      ui::AddRectObject(root(), "Ahead", {0, 0}, {400, 400}).AddComponent<ui::PreparedPictures>();
  eng().Step(1 / 60.f);
  graphics.WaitForRasters();
  eng().Step(1 / 60.f);
  ASSERT_EQ(graphics.rastersPending(), 0u);
  ahead.pictures = {file};
  eng().Step(1 / 60.f);  // asked for, nothing drawn in its place
  EXPECT_EQ(graphics.rastersPending(), 1u);
  graphics.WaitForRasters();
  eng().Step(1 / 60.f);  // taken in: the screen shows what it showed
  EXPECT_EQ(graphics.rastersPending(), 0u);
  EXPECT_FALSE(platform().lastFrameChanged());
  // Shown now, it is drawn at once, at the size it was made.
  const int started = graphics.rastersStarted();
  ui::AddImage(root(), "Page", {0, 0}, {400, 400}, file).preserveAspect = true;
  eng().Step(1 / 60.f);
  EXPECT_EQ(graphics.rastersStarted(), started);
  EXPECT_EQ(graphics.standInsInFrame(), 0);
  auto shown = platform().Capture();
  EXPECT_TRUE(Near(Pixel(shown, {-100, 0}), {255, 0, 0}));
  // A picture drawn as its placeholder while it is made is drawn on arrival.
  ui::AddImage(root(), "Late", {0, -600}, {200, 200}, WriteFile("late.svg", kRedBlueSvg));
  eng().Step(1 / 60.f);
  EXPECT_EQ(graphics.standInsInFrame(), 1);
  graphics.WaitForRasters();
  eng().Step(1 / 60.f);
  EXPECT_TRUE(platform().lastFrameChanged());
  EXPECT_TRUE(Near(Pixel(platform().Capture(), {-50, -600}), {255, 0, 0}));
}

// A scene asked for ahead (a loading screen's next scene) is looked at as its
// builder makes it, with none of its components woken: its pictures, their
// tinted copies and those of its hidden panels are made beside the frame, all
// but the list rows far out of view, so that its first frame draws them at
// once and as a picture drawn in the frame would be. Its load then takes the
// objects built ahead rather than building them again.
TEST_F(RasterCacheTest, AScenePreparedAheadDrawsItsFirstFrameWithNothingMissing) {
  auto file = std::make_shared<std::string>(WriteFile("red_blue.svg", kRedBlueSvg));
  auto builds = std::make_shared<int>(0);
  eng().RegisterScene("Ahead", 1, [file, builds](engine::GameObject& root) {
    ++*builds;
    engine::GameObject& canvas = root.AddChild("Canvas");
    canvas.AddComponent<WakeCounter>();
    ui::AddImage(canvas, "Plain", {-250, 300}, {300, 300}, *file);
    ui::AddImage(canvas, "Tinted", {250, 300}, {310, 310}, *file).color = {1, 0.5f, 0.5f, 1};
    ui::Image& view = ui::AddBox(canvas, "List", {0, -300}, {300, 300}, {1, 1, 1, 1});
    view.gameObject().AddComponent<ui::ScrollView>();
    ui::AddImage(view.gameObject(), "InView", {0, 0}, {200, 200}, *file);
    ui::AddImage(view.gameObject(), "NextRow", {0, -300}, {210, 210}, *file);
    ui::AddImage(view.gameObject(), "FarRow", {0, -3000}, {220, 220}, *file);
    engine::GameObject& panel = canvas.AddChild("Panel");
    ui::AddImage(panel, "Picture", {0, 0}, {400, 400}, *file);
    panel.SetActive(false);
  });
  engine::platform::Graphics& graphics = platform().graphics();
  platform().SetDrawEveryFrame(true);
  WakeCounter::count = 0;
  eng().PrepareScene("Ahead");
  eng().Step(1 / 60.f);  // built apart
  EXPECT_EQ(graphics.rastersStarted(), 0);
  eng().Step(1 / 60.f);  // looked at
  EXPECT_EQ(WakeCounter::count, 0);
  EXPECT_TRUE(eng().FindAll("Plain", true).empty()) << "the look ahead is no part of the world";
  // Plain, Tinted and its tinted copy, the row in view, the next row and the
  // hidden panel's picture; not the far row.
  EXPECT_EQ(graphics.rastersStarted(), 6);
  graphics.WaitForRasters();
  eng().Step(1 / 60.f);

  ASSERT_TRUE(eng().LoadSceneNow("Ahead"));
  EXPECT_EQ(*builds, 1) << "built again for its load";
  eng().Step(1 / 60.f);
  EXPECT_EQ(WakeCounter::count, 1);
  EXPECT_EQ(graphics.standInsInFrame(), 0);
  EXPECT_EQ(graphics.rastersStarted(), 6);
  EXPECT_EQ(graphics.rastersMadeInFrame(), 0);
  const auto prepared = platform().Capture();
  // The same scene from a copy of the file, every raster made in the frame.
  *file = WriteFile("red_blue_again.svg", kRedBlueSvg);
  graphics.SetRastersBesideFrame(false);
  ASSERT_TRUE(eng().LoadSceneNow("Ahead"));
  EXPECT_EQ(*builds, 2);
  eng().Step(1 / 60.f);
  EXPECT_GE(graphics.rastersMadeInFrame(), 4);
  EXPECT_EQ(prepared.pixels, platform().Capture().pixels);
}

// A scene built ahead for a screen that has gone before it was done with it
// is not kept: a later load of that scene builds it afresh.
TEST_F(RasterCacheTest, AScenePreparedForAScreenThatWentIsBuiltAgainOnItsLoad) {
  auto builds = std::make_shared<int>(0);
  eng().RegisterScene("Ahead", 1, [builds](engine::GameObject& root) {
    ++*builds;
    root.AddChild("Canvas");
  });
  platform().SetDrawEveryFrame(true);
  eng().PrepareScene("Ahead");
  eng().Step(1 / 60.f);  // built apart
  ASSERT_TRUE(eng().LoadSceneNow("Test"));
  for (int i = 0; i < 3; ++i) eng().Step(1 / 60.f);
  ASSERT_TRUE(eng().LoadSceneNow("Ahead"));
  EXPECT_EQ(*builds, 2);
}

// A loading screen goes on drawing while its next scene's pictures are made
// ahead: what it draws meanwhile (a picture growing, a raster a frame) passes
// the cache's budget many times over, yet the pictures made for the next
// scene's first frame are still there when that frame draws them.
TEST_F(RasterCacheTest, PicturesMadeForAFirstFrameAreHeldUntilItDrawsThem) {
  auto file = std::make_shared<std::string>(WriteFile("red_blue.svg", kRedBlueSvg));
  eng().RegisterScene("Next", 1, [file](engine::GameObject& root) {
    engine::GameObject& canvas = root.AddChild("Canvas");
    ui::AddImage(canvas, "Doll", {-200, 0}, {400, 400}, *file);
    ui::AddImage(canvas, "Bar", {200, 0}, {300, 200}, *file).color = {1, 0.5f, 0.5f, 1};
  });
  engine::platform::Graphics& graphics = platform().graphics();
  const size_t budget = 2u << 20;
  graphics.SetCacheBudget(budget);
  platform().SetDrawEveryFrame(true);
  eng().PrepareScene("Next");
  for (int i = 0; i < 3; ++i) {  // built apart, looked at, its rasters taken in
    eng().Step(1 / 60.f);
    graphics.WaitForRasters();
  }
  ui::Image& growing =
      ui::AddImage(root(), "Logo", {0, 0}, {100, 100}, WriteFile("logo.svg", kRedBlueSvg));
  size_t drawnBytes = 0;
  for (int i = 0; i < 16; ++i) {
    const float side = 300 * std::exp2(i / 8.0f);
    growing.gameObject().GetComponent<ui::Rect>()->size = {side, side};
    eng().Step(1 / 60.f);
    graphics.WaitForRasters();
    drawnBytes += static_cast<size_t>(side * side * 4);
  }
  eng().Step(1 / 60.f);
  ASSERT_GT(drawnBytes, 4 * budget);

  ASSERT_TRUE(eng().LoadSceneNow("Next"));
  eng().Step(1 / 60.f);
  EXPECT_EQ(graphics.standInsInFrame(), 0) << "a picture made ahead was evicted before it showed";
  EXPECT_EQ(graphics.rastersMadeInFrame(), 0);
  EXPECT_EQ(graphics.droppedUndrawn(), 0);
}

// What the cache holds for a first frame is bounded (half its budget) and held
// only until drawn or released; an entry made ahead and evicted undrawn is
// counted, one drawn first is not.
TEST(TextureCacheHeld, HeldUpToHalfTheBudgetUntilDrawnOrReleased) {
  using engine::platform::TextureCache;
  using Made = TextureCache::Made;
  constexpr int kSide = 256;
  constexpr size_t kBytes = kSide * kSide * 4;
  auto entry = [] {
    TextureCache::Entry e;
    e.surface = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888);
    e.width = e.height = kSide;
    return e;
  };
  TextureCache cache(4 * kBytes);
  for (const char* key : {"first0", "first1", "first2"})
    cache.Insert(key, entry(), Made::forFirstFrame);
  EXPECT_EQ(cache.heldBytes(), 2 * kBytes) << "held up to half the budget";
  // Each frame one picture drawn in it, the cache over budget from the second.
  int drawn = 0;
  auto drawOne = [&] {
    cache.NextFrame();
    cache.Insert("drawn" + std::to_string(drawn++), entry());
  };
  for (int i = 0; i < 3; ++i) drawOne();
  EXPECT_EQ(cache.droppedUndrawn(), 1) << "the one past the bound went undrawn";
  EXPECT_EQ(cache.size(), 4u);
  ASSERT_NE(cache.Find("first0"), nullptr);  // drawn: held no more
  EXPECT_EQ(cache.heldBytes(), kBytes);
  drawOne();
  cache.ReleaseHeld();
  EXPECT_EQ(cache.heldBytes(), 0u);
  for (int i = 0; i < 3; ++i) drawOne();
  EXPECT_EQ(cache.FindAhead("first1"), nullptr);
  EXPECT_EQ(cache.FindAhead("first0"), nullptr);
  EXPECT_EQ(cache.droppedUndrawn(), 2) << "first1 went undrawn, first0 had been drawn";
  EXPECT_LE(cache.bytes(), 4 * kBytes);
}

// A recoloured picture is its own picture: made beside the frame, with every
// swap made at once (red and blue trade places, neither is swapped twice), and
// the file's own colours still drawn under its plain path.
TEST_F(RasterCacheTest, ARecolouredPictureIsMadeBesideTheFrameWithItsColoursSwapped) {
  std::string file = WriteFile("red_blue.svg", kRedBlueSvg);
  ui::AddImage(root(), "Plain", {-250, 0}, {400, 400}, file);
  std::string swapped =
      engine::platform::RecolouredPath(file, {{"#ff0000", "#0000ff"}, {"#0000FF", "#00ff00"}});
  ui::AddImage(root(), "Swapped", {250, 0}, {400, 400}, swapped);
  platform().NewFrame();
  platform().DrawFrame();
  EXPECT_EQ(platform().graphics().rastersPending(), 2u);
  platform().graphics().WaitForRasters();
  auto frame = Draw();
  EXPECT_TRUE(Near(Pixel(frame, {-350, 0}), {255, 0, 0}));
  EXPECT_TRUE(Near(Pixel(frame, {-150, 0}), {0, 0, 255}));
  EXPECT_TRUE(Near(Pixel(frame, {150, 0}), {0, 0, 255}));
  EXPECT_TRUE(Near(Pixel(frame, {350, 0}), {0, 255, 0}));
  EXPECT_EQ(platform().graphics().PictureSize(swapped).x, 100);
}

TEST(SwapColours, SwapsWholeSixDigitValuesOnly) {
  const std::string swaps = "#aabbcc=#112233";
  EXPECT_EQ(engine::platform::SwapColours(R"(fill="#AABBCC" stroke="#aabbcc")", swaps),
            R"(fill="#112233" stroke="#112233")");
  EXPECT_EQ(engine::platform::SwapColours("#aabbccdd #aabbc #aabbcc", swaps),
            "#aabbccdd #aabbc #112233");
  EXPECT_EQ(engine::platform::SwapColours("#aabbcc", "#aabbcc=oops,garbage"), "#aabbcc");
  // A silhouette: every value but those named becomes one colour.
  EXPECT_EQ(engine::platform::SwapColours("#f6eeff #123456 #ABCDEF", "#f6eeff=#f6eeff,*=#c0c0c0"),
            "#f6eeff #c0c0c0 #c0c0c0");
}

TEST_F(RasterCacheTest, AMissingPictureDrawsNothingAndIsLoggedOnce) {
  engine::LogCapture log;
  ui::AddImage(root(), "Missing", {0, 0}, {100, 100}, "sprites/none/missing.svg");
  Draw();
  auto frame = Draw();
  EXPECT_TRUE(Near(Pixel(frame, {0, 0}), {0, 0, 0}));
  int said = 0;
  for (const auto& line : log.lines()) said += line.find("missing.svg") != std::string::npos;
  EXPECT_EQ(said, 1);
}

}  // namespace
