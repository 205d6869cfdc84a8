// Frames as the player sees them, drawn every frame: a frame whose draw calls
// are those of the frame before is not drawn again, and a frame drawn from
// the cached layer under a panel's shade has the pixels of a whole redraw,
// over the real screens.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "tests/support/app_fixture.h"

namespace {

class FrameLayersPlayTest : public testing_support::AppScriptTest {
 protected:
  static constexpr int kMostFrames = 240;
};

TEST_F(FrameLayersPlayTest, CachedLayersAndUnchangedFramesShowWhatAWholeRedrawShows) {
  engine::platform::Platform& platform = game->platform();
  engine::platform::Graphics& graphics = platform.graphics();
  platform.SetDrawEveryFrame(true);
  struct Screen {
    const char* name;
    const char* script;  // played from where the previous screen left off
    const char* moving;  // nudged a frame at a time over what lies still; nullptr: nothing
    bool underAShade;    // so drawn from the layer under the shade
  };
  const Screen screens[] = {
      {"main menu", "wait 5.5\n", "ContestModeButton", false},
      {"settings panel", "tap SettingsButton\nwait 1\n", "SettingPanel/CloseButton", true},
      {"shop panel", "tap SettingPanel/CloseButton\ntap ShopButton\nwait 1\n",
       "ShopPanel/CloseButton", true},
      {"gameplay, dressed and tinted",
       "tap ShopPanel/CloseButton\ntap ContestModeButton\nwait 5.5\ntap Category_hair\n"
       "tap Item_hair_1\ntap TintButton2\nwait 1\n",
       "DoneButton", false},
      {"archive",
       "tap HomeButton\nwait 5.5\ntap DesignModeButton\nwait 5.5\ntap ArchiveButton\nwait 1\n",
       "ArchivePanel/CloseButton", true},
  };
  for (const Screen& s : screens) {
    SCOPED_TRACE(s.name);
    ASSERT_EQ(Play(s.script), "");
    // Every raster taken in, nothing changing: a frame can ask for rasters
    // the frame before did not (a tinted copy comes after its picture), so
    // frames are stepped, each once the rasters asked for are made, until
    // one asks for none.
    for (int i = 0; i < 3 || (graphics.rastersPending() > 0 && i < kMostFrames); ++i)
      FrameWithItsRasters();
    ASSERT_EQ(graphics.rastersPending(), 0u);
    // A frame in which nothing changed is not drawn again.
    const int unchanged = platform.framesUnchanged();
    for (int i = 0; i < 5; ++i) game->Frame();
    const int stillFrames = platform.framesUnchanged() - unchanged;
    // Something on top moves: the frames under it come from the cached layer.
    engine::GameObject& moving = *game->engine().FindAll(s.moving).front();
    const engine::Vec3 at = moving.localPosition;
    // Frames not drawn again do not count towards a picture holding its size,
    // so a picture first drawn just before the still frames may still be
    // settling on its size in the first two moving frames (drawn from a
    // raster of a near size, which a later frame replaces): those two frames
    // may keep no layer.
    constexpr int kSettlingFrames = 2;
    int fromLayer = 0;
    // A frame drawn while a raster is being made shows a stand-in for it
    // (a pulse's next size): the last frame compared is one that asked for
    // none.
    for (int i = 1; i <= kSettlingFrames + 4 || (graphics.rastersPending() > 0 && i <= kMostFrames);
         ++i) {
      if (i == kSettlingFrames + 1) fromLayer = graphics.framesFromLayer();
      moving.localPosition = {at.x + 3.0f * i, at.y, at.z};
      FrameWithItsRasters();
    }
    ASSERT_EQ(graphics.rastersPending(), 0u);
    if (s.underAShade) {
      EXPECT_EQ(stillFrames, 5);
      EXPECT_GE(graphics.framesFromLayer() - fromLayer, 3);
    }
    const engine::platform::Picture cached = platform.Capture();  // the canvas as drawn
    graphics.Invalidate();
    platform.NewFrame();
    const engine::platform::Picture whole = platform.Capture();
    EXPECT_TRUE(cached.pixels == whole.pixels);
    moving.localPosition = at;
  }
}

}  // namespace

// The gameplay screen has its panels' pictures made beside its first frames:
// the submit popup, shown later, starts no raster of its own.
TEST_F(FrameLayersPlayTest, APanelShownAfterTheScreensFirstFramesFindsItsPicturesMade) {
  engine::platform::Graphics& graphics = game->platform().graphics();
  game->platform().SetDrawEveryFrame(true);
  ASSERT_EQ(Play("wait 5.5\ntap ContestModeButton\nwait 5.5\n"), "");
  graphics.WaitForRasters();
  game->Frame();
  const int started = graphics.rastersStarted();
  game->engine().FindAll("SubmitPopup", true).front()->SetActive(true);
  ASSERT_EQ(Play("wait 1\nexpect SubmitButton shown\n"), "");
  EXPECT_EQ(graphics.rastersStarted() - started, 0);
}
