// What a headless frame shows, read back from its pixels.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/ui/builders.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "tests/support/ui_fixture.h"

namespace {
using engine::Color;
using engine::GameObject;
using engine::Vec2;
using testing_support::Rgb;
namespace ui = engine::ui;

using testing_support::kRedBlueSvg;
// A plain white square: tinting multiplies the sprite's colour, so a white one shows the tint
// itself.
constexpr const char* kWhiteSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 40">)"
                                  R"(<rect width="40" height="40" fill="#ffffff"/></svg>)";

// Writes both sprites anew for each test. Tests place objects in canvas units, with the origin in
// the middle and y pointing up, then read single pixels of the captured frame at the same
// coordinates.
class DrawingTest : public testing_support::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    redBlue = WriteFile("red_blue.svg", kRedBlueSvg);
    white = WriteFile("white.svg", kWhiteSvg);
  }
  std::string redBlue, white;
};

TEST_F(DrawingTest, TintAndAlphaOfColourBoxesAndSprites) {
  ui::AddBox(root(), "HalfRed", {-300, 0}, {200, 200}, {1, 0, 0, 0.5f});
  ui::AddImage(root(), "GreenTint", {300, 0}, {200, 200}, white, {0, 1, 0, 1});
  ui::AddBox(root(), "Blue", {0, 500}, {200, 200}, {0, 0, 1, 1});
  ui::AddImage(root(), "HalfGreenOverBlue", {0, 500}, {200, 200}, white, {0, 1, 0, 0.5f});
  auto frame = Draw();
  // Half-transparent red over the black background gives 255 * 0.5, about 128. The half green over
  // blue further down mixes the same way into 128 green and 127 blue.
  EXPECT_TRUE(Near(Pixel(frame, {-300, 0}), {128, 0, 0}));
  EXPECT_TRUE(Near(Pixel(frame, {300, 0}), {0, 255, 0}));
  EXPECT_TRUE(Near(Pixel(frame, {0, 500}), {0, 128, 127}));
  EXPECT_TRUE(Near(Pixel(frame, {0, -500}), {0, 0, 0}));
}

TEST_F(DrawingTest, AnEmptySpriteDrawsNothingUnlessTheImageIsAColourBox) {
  // The white colour must not turn an image with an empty sprite into a white box; a colour box
  // has to be asked for, as AddBox does.
  ui::AddImage(root(), "NoSprite", {0, 0}, {200, 200}, ui::Sprite{}, {1, 1, 1, 1});
  EXPECT_TRUE(Near(Pixel(Draw(), {0, 0}), {0, 0, 0}));
}

TEST_F(DrawingTest, FillAmountShowsTheLeftPartOfTheBar) {
  // The bar reaches from -200 to 200, so a quarter of it ends at -100. The samples at -110 and -90
  // lie on either side of that edge.
  ui::AddBox(root(), "Bar", {0, 0}, {400, 40}, {1, 1, 1, 1}).fillAmount = 0.25f;
  // The fill cuts the sprite and does not squeeze it: at half, the red left side keeps its full
  // width and the right side stays empty.
  ui::AddImage(root(), "Sprite", {0, 400}, {400, 100}, redBlue).fillAmount = 0.5f;
  auto frame = Draw();
  EXPECT_TRUE(Near(Pixel(frame, {-190, 0}), {255, 255, 255}));
  EXPECT_TRUE(Near(Pixel(frame, {-110, 0}), {255, 255, 255}));
  EXPECT_TRUE(Near(Pixel(frame, {-90, 0}), {0, 0, 0}));
  EXPECT_TRUE(Near(Pixel(frame, {150, 0}), {0, 0, 0}));
  EXPECT_TRUE(Near(Pixel(frame, {-100, 400}), {255, 0, 0}));
  EXPECT_TRUE(Near(Pixel(frame, {100, 400}), {0, 0, 0}));  // the blue half is cut away
}

TEST_F(DrawingTest, NegativeScaleMirrorsAnImage) {
  ui::AddImage(root(), "Plain", {0, 300}, {200, 200}, redBlue);
  ui::Image& mirrored = ui::AddImage(root(), "Mirrored", {0, -300}, {200, 200}, redBlue);
  // The sprite is red on its left half and blue on its right, so swapped colours prove the
  // mirroring.
  mirrored.gameObject().localScale = {-1, 1, 1};
  // A mirrored parent mirrors its children too.
  GameObject& parent = root().AddChild("MirroredParent");
  parent.localScale = {-1, 1, 1};
  ui::AddImage(parent, "Child", {300, 0}, {200, 200}, redBlue);
  auto frame = Draw();
  EXPECT_TRUE(Near(Pixel(frame, {-50, 300}), {255, 0, 0}));
  EXPECT_TRUE(Near(Pixel(frame, {50, 300}), {0, 0, 255}));
  EXPECT_TRUE(Near(Pixel(frame, {-50, -300}), {0, 0, 255}));
  EXPECT_TRUE(Near(Pixel(frame, {50, -300}), {255, 0, 0}));
  EXPECT_TRUE(Near(Pixel(frame, {-350, 0}), {0, 0, 255}));  // the child lands at x = -300, mirrored
  EXPECT_TRUE(Near(Pixel(frame, {-250, 0}), {255, 0, 0}));
}

TEST_F(DrawingTest, DrawingFollowsTheHierarchy) {
  ui::Image& parent = ui::AddBox(root(), "Parent", {0, 0}, {300, 300}, {1, 0, 0, 1});
  // The child covers the middle of its parent, since a parent is drawn before its children.
  ui::AddBox(parent.gameObject(), "Child", {0, 0}, {100, 100}, {0, 1, 0, 1});
  ui::AddBox(root(), "LaterSibling", {100, 0}, {100, 100}, {0, 0, 1, 1});
  GameObject& first =
      ui::AddBox(root(), "MovedFirst", {-100, 0}, {100, 100}, {1, 1, 0, 1}).gameObject();
  first.SetSiblingIndex(0);  // now drawn before the parent, so hidden under it
  GameObject& hidden = ui::AddBox(root(), "Hidden", {0, 100}, {50, 50}, {1, 1, 1, 1}).gameObject();
  // Relative to its parent at (0, 100) this lands at (100, -100), inside the red box. That pixel
  // staying red shows that hiding an object hides its children too.
  ui::AddBox(hidden, "UnderHidden", {100, -200}, {50, 50}, {1, 1, 1, 1});
  hidden.SetActive(false);
  // The persistent area is drawn after the scene.
  GameObject& overlay = ui::AddRectObject(root(), "Overlay", {0, -100}, {100, 100});
  overlay.AddComponent<ui::Image>(ui::Image::Box({1, 0, 1, 1}));
  eng().DontDestroyOnLoad(overlay);
  // Being first among its siblings counts just within the persistent area, so the overlay still
  // covers the red box at (0, -100).
  overlay.SetSiblingIndex(0);
  auto frame = Draw();
  EXPECT_TRUE(Near(Pixel(frame, {0, 0}), {0, 255, 0}));
  EXPECT_TRUE(Near(Pixel(frame, {100, 0}), {0, 0, 255}));
  EXPECT_TRUE(Near(Pixel(frame, {-100, 0}), {255, 0, 0}));
  EXPECT_TRUE(Near(Pixel(frame, {0, 100}), {255, 0, 0}));
  EXPECT_TRUE(Near(Pixel(frame, {100, -100}), {255, 0, 0}));
  EXPECT_TRUE(Near(Pixel(frame, {0, -100}), {255, 0, 255}));
}

TEST_F(DrawingTest, APlacedSpriteLandsAtItsPlaceInTheFrame) {
  // A doll-like frame of 800 x 2000 units at half scale: its top-left corner
  // is at (-200, 500) on the canvas.
  GameObject& frame = ui::AddRectObject(root(), "Frame", {0, 0}, {800, 2000});
  frame.localScale = {0.5f, 0.5f, 1};
  // The sprite's place is x 100, y 200, 200 wide and 100 high, measured from the frame's top-left
  // corner. At half scale that is x from -150 to -50 and y from 400 down to 350 on the canvas, so
  // (-100, 375) is its middle and (-145, 395) lies just inside its corner.
  ui::Image& slot =
      frame.AddComponent<ui::Image>(ui::Sprite(white, {100, 200, 200, 100}), Color{1, 0, 0, 1});
  (void)slot;
  auto pic = Draw();
  EXPECT_TRUE(Near(Pixel(pic, {-100, 375}), {255, 0, 0}));
  EXPECT_TRUE(Near(Pixel(pic, {-145, 395}), {255, 0, 0}));
  EXPECT_TRUE(Near(Pixel(pic, {-100, 300}), {0, 0, 0}));
  EXPECT_TRUE(Near(Pixel(pic, {0, 375}), {0, 0, 0}));
}

TEST_F(DrawingTest, RotatedImagesTurnAboutTheirPivot) {
  ui::Image& bar = ui::AddBox(root(), "Bar", {0, 0}, {400, 40}, {1, 1, 1, 1});
  // Turned by 90 degrees, the 400 x 40 bar is 40 wide and 400 high, so (0, 150) is covered and
  // (150, 0) no longer is.
  bar.gameObject().localEulerAngles = {0, 0, 90};
  ui::Image& sprite = ui::AddImage(root(), "Sprite", {0, -600}, {200, 200}, redBlue);
  sprite.gameObject().localEulerAngles = {0, 0, 180};
  auto frame = Draw();
  EXPECT_TRUE(Near(Pixel(frame, {0, 150}), {255, 255, 255}));
  EXPECT_TRUE(Near(Pixel(frame, {150, 0}), {0, 0, 0}));
  // Half a turn swaps the red and blue sides. The rotated sprite is compared with a wider
  // tolerance of 8.
  EXPECT_TRUE(Near(Pixel(frame, {-50, -600}), {0, 0, 255}, 8));
  EXPECT_TRUE(Near(Pixel(frame, {50, -600}), {255, 0, 0}, 8));
}

// A 100 x 100 frame: a green face inside red edges 10 units wide, and a
// square of its own colour in each 20-unit corner.
constexpr const char* kFrameSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)"
    R"(<rect width="100" height="100" fill="#ff0000"/>)"
    R"(<rect x="10" y="10" width="80" height="80" fill="#00ff00"/>)"
    R"(<rect width="20" height="20" fill="#0000ff"/>)"
    R"(<rect x="80" width="20" height="20" fill="#ffff00"/>)"
    R"(<rect x="80" y="80" width="20" height="20" fill="#00ffff"/>)"
    R"(<rect y="80" width="20" height="20" fill="#ff00ff"/></svg>)";

TEST_F(DrawingTest, AFrameInNinePartsKeepsItsCornersAndRepeatsItsEdgesFromOneRaster) {
  const Rgb red{255, 0, 0}, green{0, 255, 0};
  ui::Image& frame =
      ui::AddImage(root(), "Frame", {0, 0}, {100, 100}, WriteFile("frame.svg", kFrameSvg));
  frame.corner = 20;
  const Vec2 sizes[] = {{100, 100}, {400, 300}, {150, 610}, {41, 41}};
  for (Vec2 size : sizes) {
    SCOPED_TRACE(testing::Message() << size.x << " x " << size.y);
    frame.gameObject().GetComponent<ui::Rect>()->size = size;
    auto pic = Draw();
    const float l = -size.x / 2, r = size.x / 2, b = -size.y / 2, t = size.y / 2;
    // Each corner at its own size, in its own place (stretched, the squares
    // would reach past 20 units).
    EXPECT_TRUE(Near(Pixel(pic, {l + 10.5f, t - 10.5f}), {0, 0, 255}));
    EXPECT_TRUE(Near(Pixel(pic, {r - 10.5f, t - 10.5f}), {255, 255, 0}));
    EXPECT_TRUE(Near(Pixel(pic, {r - 10.5f, b + 10.5f}), {0, 255, 255}));
    EXPECT_TRUE(Near(Pixel(pic, {l + 10.5f, b + 10.5f}), {255, 0, 255}));
    EXPECT_TRUE(Near(Pixel(pic, {l + 20.5f, t - 14.5f}), green));
    // The edges and the face, pixel by pixel across the joins of the pieces.
    for (float x = l + 20.5f; x < r - 20; ++x) {
      ASSERT_TRUE(Near(Pixel(pic, {x, t - 5.5f}), red)) << x;
      ASSERT_TRUE(Near(Pixel(pic, {x, b + 4.5f}), red)) << x;
      ASSERT_TRUE(Near(Pixel(pic, {x, 0.5f}), green)) << x;
    }
    for (float y = b + 20.5f; y < t - 20; ++y) {
      ASSERT_TRUE(Near(Pixel(pic, {l + 4.5f, y}), red)) << y;
      ASSERT_TRUE(Near(Pixel(pic, {r - 5.5f, y}), red)) << y;
      ASSERT_TRUE(Near(Pixel(pic, {0.5f, y}), green)) << y;
    }
    EXPECT_TRUE(Near(Pixel(pic, {r + 2, 0}), {0, 0, 0}));  // nothing past the rect
  }
  // Every size was drawn from the one raster of the frame's natural size.
  EXPECT_EQ(platform().graphics().cacheEntries(), 1u);
  EXPECT_EQ(platform().graphics().cacheBytes(), 100u * 100u * 4u);
}

// Dark pixels of the label area on a white box: where the glyphs are.
struct Ink {
  int count = 0;
  // The limits start inside out so that the first dark pixel sets both. Without any ink they keep
  // these values, and a check such as minX >= -150 would pass on an empty label, which is why the
  // tests check count as well.
  float minX = 1e9f, maxX = -1e9f;
  int reddish = 0;
};
// Looks at every second unit in both directions, so count is roughly a quarter of the inked area.
// The left and bottom edges are included, the right and top ones are not. The area must lie on
// white paper, because the black background would count as ink.
Ink InkIn(const engine::platform::Picture& p, float left, float bottom, float right, float top) {
  Ink ink;
  for (float y = bottom; y < top; y += 2)
    for (float x = left; x < right; x += 2) {
      Rgb c = testing_support::UiTest::Pixel(p, {x, y});
      // Green tells ink from paper for black and for red text alike: both have little of it, while
      // white has it in full. The red channel then separates the two.
      if (c[1] > 128) continue;  // background white
      ++ink.count;
      ink.reddish += c[0] > 128;
      ink.minX = std::min(ink.minX, x), ink.maxX = std::max(ink.maxX, x);
    }
  return ink;
}

TEST_F(DrawingTest, TextIsDrawnInItsColourAndAlignment) {
  struct Case {
    engine::platform::TextAlign align;
    Color color;
  };
  const Case cases[] = {{engine::platform::TextAlign::Left, {0, 0, 0, 1}},
                        {engine::platform::TextAlign::Center, {1, 0, 0, 1}},
                        {engine::platform::TextAlign::Right, {0, 0, 0, 1}}};
  // The three papers sit at y 500, 100 and -300, each 200 high, so they do not overlap. The scans
  // below stay 10 units inside their edges to keep the black background out.
  float y = 500;
  for (const Case& c : cases) {
    ui::AddBox(root(), "Paper", {0, y}, {800, 200}, {1, 1, 1, 1});
    ui::AddText(root(), "Label", {0, y}, {800, 200}, "Hello", 80, c.color).align = c.align;
    y -= 400;
  }
  auto frame = Draw();
  Ink left = InkIn(frame, -390, 410, 390, 590);
  Ink center = InkIn(frame, -390, 10, 390, 190);
  Ink right = InkIn(frame, -390, -390, 390, -210);
  for (const Ink* ink : {&left, &center, &right}) EXPECT_GT(ink->count, 200);
  // Short text on an 800-wide label shows its alignment by the side of the middle it stays on:
  // left-aligned ink ends before 0, right-aligned ink starts after it, and centred ink lies on
  // both sides.
  EXPECT_LT(left.maxX, 0);
  EXPECT_GT(right.minX, 0);
  EXPECT_LT(center.minX, 0);
  EXPECT_GT(center.maxX, 0);
  EXPECT_GT(center.reddish, center.count / 2);
  EXPECT_EQ(left.reddish, 0);
}

TEST_F(DrawingTest, WrappedTextBreaksAtTheRectWidth) {
  ui::AddBox(root(), "Paper", {0, 0}, {1080, 600}, {1, 1, 1, 1});
  ui::Text& label =
      ui::AddText(root(), "Label", {0, 0}, {300, 600}, "one two three four five six", 50);
  label.wrap = true;
  // The paper and the scan are much wider than the label, so a line running past the label's edges
  // at -150 and 150 would be seen.
  Ink wrapped = InkIn(Draw(), -530, -290, 530, 290);
  EXPECT_GT(wrapped.count, 200);
  EXPECT_GE(wrapped.minX, -150);
  EXPECT_LE(wrapped.maxX, 150);
}

// One face serves every pixel size of a weight: a text made again at a size
// after others have been drawn has the pixels it had when its size came first.
TEST_F(DrawingTest, ATextMadeAgainAfterOtherSizesHasItsFirstPixels) {
  ui::AddBox(root(), "Paper", {0, 0}, {1080, 600}, {1, 1, 1, 1});
  ui::Text& label = ui::AddText(root(), "Label", {0, 0}, {900, 300}, "Wavy Ünïcode 0123", 40,
                                Color{0.2f, 0.1f, 0.5f, 1});
  for (bool bold : {false, true}) {
    label.bold = bold;
    label.fontSize = 40;
    const auto first = Draw();
    platform().graphics().SetCacheBudget(0);  // nothing kept but what a frame draws
    for (int size : {70, 25}) {
      label.fontSize = static_cast<float>(size);
      Draw();
    }
    label.fontSize = 40;
    const auto again = Draw();
    EXPECT_GT(platform().graphics().rastersMadeInFrame(), 0) << "drawn from the cache";
    EXPECT_EQ(first.pixels, again.pixels) << (bold ? "bold" : "regular");
    platform().graphics().SetCacheBudget(engine::platform::Graphics::kCacheBudget);
  }
}

// A 16 MB name draws its first thousand characters and an ellipsis, and the
// label keeps the whole name.
TEST_F(DrawingTest, AHugeTextIsDrawnShortenedAndKeptWhole) {
  std::string name(16 << 20, 'x');
  ui::AddBox(root(), "Paper", {0, 0}, {1080, 400}, {1, 1, 1, 1});
  ui::Text& label = ui::AddText(root(), "Name", {0, 0}, {600, 100}, name, 50);
  Draw();
  EXPECT_EQ(label.text.size(), name.size());

  const std::string shortened = engine::platform::ShortenedForDrawing(name);
  EXPECT_EQ(shortened, std::string(engine::platform::kMaxDrawnCharacters, 'x') + "\u2026");
  ui::Text& copy = ui::AddText(root(), "Shortened", {0, 0}, {600, 100}, shortened, 50);
  const auto drawn = label.Place(platform().graphics()),
             expected = copy.Place(platform().graphics());
  // Without this, two labels that both failed to draw could pass the comparison with equal widths.
  ASSERT_NE(drawn.block.texture, nullptr);
  EXPECT_EQ(drawn.block.width, expected.block.width);
  EXPECT_EQ(drawn.drawnSize, expected.drawnSize);
  // Characters are counted whole, and short texts are drawn as they are.
  EXPECT_EQ(engine::platform::ShortenedForDrawing(std::string(1000, 'a') + "\u00e9\u00e9"),
            std::string(1000, 'a') + "\u2026");
  // Three characters in four bytes, far below the limit, so the text comes back unchanged with no
  // ellipsis.
  EXPECT_EQ(engine::platform::ShortenedForDrawing("Zo\u00eb"), "Zo\u00eb");
}

// A text longer than its box is drawn smaller inside it: on one line, or
// wrapped first and then smaller when the lines are too many.
TEST_F(DrawingTest, ATextTooLongForItsBoxShrinksInsideIt) {
  struct Case {
    bool wrap;
    float y;
  };
  // The second centre is 800 units lower, which keeps the two 560-high papers apart.
  const Case cases[] = {{false, 500}, {true, -300}};
  for (const Case& c : cases) {
    ui::AddBox(root(), "Paper", {0, c.y}, {1080, 560}, {1, 1, 1, 1});
    ui::Text& label = ui::AddText(root(), "Label", {0, c.y}, {300, 120},
                                  "Watch a video to unlock this lovely dress", 60);
    label.wrap = c.wrap;
  }
  auto frame = Draw();
  for (const Case& c : cases) {
    Ink ink = InkIn(frame, -530, c.y - 270, 530, c.y + 270);
    EXPECT_GT(ink.count, 100) << c.wrap;
    EXPECT_GE(ink.minX, -150) << c.wrap;
    EXPECT_LE(ink.maxX, 150) << c.wrap;
    // Nothing above or below the box.
    EXPECT_EQ(InkIn(frame, -530, c.y + 62, 530, c.y + 270).count, 0) << c.wrap;
    // The box reaches 60 units above and below its centre; starting at 62 leaves a small margin at
    // its edge.
    EXPECT_EQ(InkIn(frame, -530, c.y - 270, 530, c.y - 62).count, 0) << c.wrap;
  }
  // The fitting label is added after this loop, so it visits just the two that must shrink.
  for (ui::Text* label : root().GetComponentsInChildren<ui::Text>()) {
    ui::Text::Placement p = label->Place(platform().graphics());
    EXPECT_LT(p.drawnSize, 60);
    EXPECT_GT(p.drawnSize, label->wrap ? 14 : 10);  // wrapping keeps it larger
  }
  // A text that fits keeps its size.
  ui::Text& fits = ui::AddText(root(), "Short", {0, 0}, {300, 120}, "Hi", 60);
  EXPECT_EQ(fits.Place(platform().graphics()).drawnSize, 60);
}

TEST_F(DrawingTest, CaptureIsAnRgbPictureOfTheCanvasSize) {
  auto frame = Draw();
  EXPECT_EQ(frame.width, 1080);
  EXPECT_EQ(frame.height, 1920);
  EXPECT_EQ(frame.channels, 3);
  // Three bytes for each pixel and no padding at the row ends.
  EXPECT_EQ(frame.pixels.size(), 1080u * 1920u * 3u);
}

TEST_F(DrawingTest, HeadlessDrawsOnlyTheFramesThatAreCaptured) {
  ui::AddBox(root(), "Box", {0, 0}, {100, 100}, {1, 1, 1, 1});
  Frames(30);
  // Frames advances the game without rendering, so the count stays 0 until a capture asks for a
  // picture.
  EXPECT_EQ(platform().framesDrawn(), 0);
  Draw();
  EXPECT_EQ(platform().framesDrawn(), 1);
}

}  // namespace
