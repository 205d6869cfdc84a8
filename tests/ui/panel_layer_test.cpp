// A panel opened over a still screen: its first frame starts from the canvas
// the screen left (drawn whole), and the frames after it from the layer kept
// under its shade; each shows what a whole redraw shows, and no stand-in of
// the screen is kept under the shade once its picture has come.
#include <gtest/gtest.h>

#include "engine/ui/builders.h"
#include "tests/support/ui_fixture.h"

namespace {

class PanelLayerTest : public testing_support::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    platform().SetDrawEveryFrame(true);
  }
  void Step() { eng().Step(1 / 60.f); }
  // The canvas as the frames drew it equals a whole redraw of it.
  void ExpectWhole() {
    engine::platform::Graphics& g = platform().graphics();
    const engine::platform::Picture shown = platform().Capture();
    g.Invalidate();
    platform().NewFrame();
    EXPECT_TRUE(shown.pixels == platform().Capture().pixels);
  }
  // A panel: its full-screen shade, its box and a button on it.
  engine::GameObject& AddPanel() {
    namespace ui = engine::ui;
    engine::GameObject& panel = ui::AddRectObject(root(), "Panel", {0, 0}, {800, 600});
    ui::AddBox(panel, "Shade", {0, 0}, {1080, 1920}, {0.1f, 0, 0.2f, 0.55f});
    ui::AddBox(panel, "Box", {0, 0}, {800, 600}, {1, 0.96f, 0.98f, 1});
    ui::AddBox(panel, "Button", {0, -200}, {200, 120}, {0.9f, 0.3f, 0.5f, 1});
    return panel;
  }
};

TEST_F(PanelLayerTest, AFirstFrameOverAStillScreenAndTheFramesAfterEqualAWholeRedraw) {
  namespace ui = engine::ui;
  engine::platform::Graphics& g = platform().graphics();
  ui::AddImage(root(), "Room", {0, 0}, {1080, 1920}, "sprites/bg/bg_00.svg");
  ui::AddImage(root(), "Hair", {0, 300}, {400, 400}, "sprites/hair/hair_02.svg");
  for (int i = 0; i < 3; ++i) {
    g.WaitForRasters();
    Step();
  }
  ASSERT_EQ(g.rastersPending(), 0u);
  engine::GameObject& panel = AddPanel();
  Step();  // the panel's first frame
  ExpectWhole();
  const int fromLayer = g.framesFromLayer();
  engine::GameObject& button = *panel.Find("Button");
  for (int i = 1; i <= 3; ++i) {
    button.localPosition.x = 10.0f * i;
    Step();
  }
  EXPECT_EQ(g.framesFromLayer() - fromLayer, 3);
  ExpectWhole();
}

TEST_F(PanelLayerTest, AStandInUnderTheShadeIsNotKeptOnceItsPictureComes) {
  namespace ui = engine::ui;
  engine::platform::Graphics& g = platform().graphics();
  ui::AddImage(root(), "Room", {0, 0}, {1080, 1920}, "sprites/bg/bg_00.svg");
  for (int i = 0; i < 3; ++i) {
    g.WaitForRasters();
    Step();
  }
  // A picture drawn as its stand-in, then a panel over it at once.
  ui::AddImage(root(), "Late", {0, 300}, {333, 333}, "sprites/hair/hair_03.svg");
  Step();
  ASSERT_GT(g.standInsInFrame(), 0);
  engine::GameObject& button = *AddPanel().Find("Button");
  for (int i = 1; i <= 4; ++i) {
    button.localPosition.x = 10.0f * i;
    Step();
    g.WaitForRasters();
  }
  Step();
  ExpectWhole();
}

}  // namespace
