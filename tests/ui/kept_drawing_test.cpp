// A kept drawing (a list's still entry) is copied back only while its calls
// and the pixels under it are those it was kept over: every frame equals a
// whole redraw, pixel for pixel, whatever changes under it or in it.
#include "engine/ui/kept_drawing.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/builders.h"
#include "tests/support/ui_fixture.h"

namespace {

class KeptDrawingTest : public testing_support::UiTest {};

TEST_F(KeptDrawingTest, ACopiedDrawingEqualsAWholeRedrawWhateverChangesUnderOrInIt) {
  namespace ui = engine::ui;
  engine::platform::Graphics& g = platform().graphics();
  ui::Image& under = ui::AddBox(root(), "Under", {0, 0}, {1080, 1920}, {0.9f, 0.8f, 1, 1});
  ui::Image& far = ui::AddBox(root(), "Far", {0, 800}, {50, 50}, {1, 0, 0, 1});
  // A look of many parts over a room whose edges are not whole pixels (so
  // not opaque there), a translucent part and a part reaching out of its box.
  engine::GameObject& look = ui::AddRectObject(root(), "Look", {10.3f, 20.6f}, {183.7f, 327.2f});
  look.AddComponent<ui::KeptDrawing>();
  ui::AddImage(look, "Room", {0, 0}, {183.7f, 327.2f}, "sprites/bg/bg_00.svg");
  ui::Image& hair = ui::AddImage(look, "Hair", {0, 60}, {150, 150}, "sprites/hair/hair_02.svg");
  ui::AddBox(look, "Glow", {0, -40}, {120, 80}, {1, 1, 1, 0.4f});
  ui::AddBox(look, "Out", {100, 0}, {80, 40}, {0.2f, 0.4f, 0.9f, 1});

  struct Step {
    const char* what;
    std::function<void()> change;
    bool copied;  // drawn from the pixels kept at the step before
  };
  const Step steps[] = {
      {"something else on screen changes",
       [&] {
         far.color = {0, 1, 0, 1};
       },
       true},
      {"the pixels under it change",
       [&] {
         under.color = {0.5f, 1, 0.7f, 1};
       },
       false},
      {"something else changes again",
       [&] {
         far.color = {0, 0, 1, 1};
       },
       true},
      {"a part of it changes",
       [&] {
         hair.color = {1, 0.6f, 0.6f, 1};
       },
       false},
      {"it moves", [&] { look.localPosition.x += 1; }, false},
      {"it stays where it went",
       [&] {
         far.color = {1, 0, 0, 1};
       },
       true},
  };
  Draw();  // its rasters made: from here on it is kept once drawn
  g.Invalidate();
  Draw();
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.change();
    const int copied = g.keptDrawingsCopied();
    const engine::platform::Picture shown = Draw();
    EXPECT_EQ(g.keptDrawingsCopied() > copied, s.copied);
    EXPECT_GT(g.keptBytes(), 0u);
    g.Invalidate();  // nothing kept: drawn whole (and kept again)
    EXPECT_TRUE(shown.pixels == Draw().pixels);
  }
  // Nothing of it is drawn out of its box.
  const engine::platform::Picture shown = Draw();
  EXPECT_EQ(Pixel(shown, {11.3f + 120, 20.6f}), Pixel(shown, {-300, -700}));
}

// A list's kept drawings go once a second of drawn frames has not shown it
// (it closed); under a panel, whose shade keeps what lies below as a layer,
// they stay for when the panel closes.
TEST_F(KeptDrawingTest, KeptDrawingsGoOnceTheListHasNotShownForASecond) {
  namespace ui = engine::ui;
  engine::platform::Graphics& g = platform().graphics();
  engine::GameObject& look = ui::AddRectObject(root(), "Look", {0, 0}, {200, 300});
  look.AddComponent<ui::KeptDrawing>();
  ui::AddImage(look, "Room", {0, 0}, {200, 300}, "sprites/bg/bg_00.svg");
  engine::GameObject& panel = ui::AddRectObject(root(), "Panel", {0, 0}, {1080, 1920});
  ui::AddBox(panel, "Shade", {0, 0}, {1080, 1920}, {0, 0, 0, 0.5f});
  ui::Image& moving = ui::AddBox(root(), "Moving", {0, 600}, {100, 100}, {1, 0, 0, 1});
  panel.SetActive(false);
  Draw();
  Draw();
  ASSERT_GT(g.keptBytes(), 0u);
  // Drawn frames, each changed by the box moving over whatever is shown.
  auto frames = [&](int n) {
    for (int i = 0; i < n; ++i) {
      moving.gameObject().localPosition.x = static_cast<float>(i % 2);
      Draw();
    }
  };
  panel.SetActive(true);
  frames(90);
  EXPECT_GT(g.keptBytes(), 0u) << "under the panel's shade";
  panel.SetActive(false);
  look.SetActive(false);
  frames(50);
  EXPECT_GT(g.keptBytes(), 0u) << "closed for less than a second";
  frames(20);
  EXPECT_EQ(g.keptBytes(), 0u);
}

}  // namespace
