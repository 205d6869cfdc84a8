// The first loading screen and the loading screen, played from a returning
// player's start: each shows its pictures (the backdrop, the logo, the doll
// on her stage, the clothes, the bar's art), not a plain page.
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/picture.h"
#include "engine/ui/rect.h"
#include "tests/support/app_fixture.h"
#include "tests/support/frames.h"
#include "tests/support/ui_fixture.h"

namespace {
using testing_support::UiTest;

class StartScreensPlayTest : public testing_support::AppScriptTest {
 protected:
  // The colours of a screenshot of the screen as it is now.
  size_t ColoursNow(const std::string& name) {
    const std::string file = (data.path() / name).string();
    EXPECT_EQ(Play("screenshot " + file + "\n"), "");
    auto picture = engine::platform::LoadImageFile(file);
    EXPECT_TRUE(picture) << file;
    return picture ? testing_support::Colours(*picture) : 0;
  }
  float Top(const std::string& path) {
    return engine::ui::WorldQuad(*game->engine().FindAll(path).front()).p[2].y;
  }
};

TEST_F(StartScreensPlayTest, TheStartAndLoadingScreensShowTheirPictures) {
  ASSERT_EQ(Play("wait 1\nexpect Splash/Canvas/Logo shown\nexpect Splash/Canvas/Doll shown\n"
                 "expect Splash/Canvas/Stage shown\nexpect Splash/Canvas/Bar shown\n"),
            "");
  EXPECT_GT(ColoursNow("splash.png"), 300u) << "the first loading screen is plain";
  // The doll stands on the stage: her soles, 936 frame units below her
  // centre, between the stage's top and its middle.
  engine::GameObject& doll = *game->engine().FindAll("Splash/Canvas/Doll").front();
  const float soles = doll.position().y - 936 * doll.localScale.y;
  engine::GameObject& stage = *game->engine().FindAll("Splash/Canvas/Stage").front();
  EXPECT_LT(soles, Top("Splash/Canvas/Stage"));
  EXPECT_GT(soles, stage.position().y - 20);

  ASSERT_EQ(Play("wait 4.3\ntap ContestModeButton\nwait 1\n"
                 "expect Loading/Canvas/Clothes0 shown\nexpect Loading/Canvas/Clothes2 shown\n"
                 "expect Loading/Canvas/Bar shown\n"),
            "");
  EXPECT_GT(ColoursNow("loading.png"), 300u) << "the loading screen is plain";
}

// The backdrop's raster is made beside the game's first frames: the first
// frame (the consent scene's) shows the backdrop's plain colour at once, and
// the first loading screen, which comes after, finds it made and shows it.
TEST_F(StartScreensPlayTest, TheBackdropIsMadeBesideTheFirstFrameAndReadyForTheNextScreen) {
  engine::platform::Platform& platform = game->platform();
  auto frameNow = [&] {  // drawn as the game draws it, without waiting for anything
    platform.NewFrame();
    platform.DrawFrame();
    return platform.Capture();
  };
  // A point of the backdrop's lilac floor that nothing covers.
  const engine::Vec2 floor{-500, -900};
  const testing_support::Rgb plain{252, 219, 235}, lilac{232, 214, 255};
  auto first = frameNow();
  EXPECT_TRUE(UiTest::Near(UiTest::Pixel(first, floor), plain));
  EXPECT_GE(platform.graphics().rastersPending(), 1u);
  platform.graphics().WaitForRasters();
  EXPECT_TRUE(UiTest::Near(UiTest::Pixel(frameNow(), floor), lilac));

  ASSERT_EQ(Play("wait 1\nexpect Splash/Canvas/Logo shown\n"), "");
  EXPECT_TRUE(UiTest::Near(UiTest::Pixel(frameNow(), floor), lilac));
}

// The loading screen makes, beside its idle frames, the pictures of the
// screen it opens and those its start will show (the lock badges of the
// items in view), and keeps them until that screen's first frame draws them,
// whatever it draws meanwhile: the dressing screen's first frame, in either
// mode, draws every picture at once. The test waits for the workers before
// the screen opens, so how busy the machine is makes no difference.
TEST_F(StartScreensPlayTest, TheLoadingScreenMakesTheNextScreensPicturesForItsFirstFrame) {
  for (const char* mode : {"ContestModeButton", "DesignModeButton"}) {
    SCOPED_TRACE(mode);
    StartAgain();
    engine::platform::Graphics& graphics = game->platform().graphics();
    game->platform().SetDrawEveryFrame(true);
    ASSERT_EQ(Play("wait 5.5\ntap " + std::string(mode) + "\nwait 3\n"), "");
    graphics.WaitForRasters();  // a worker pool that keeps up with the idle frames
    for (int i = 0; i < 600 && game->engine().activeScene()->name != "GamePlay"; ++i) game->Frame();
    ASSERT_EQ(game->engine().activeScene()->name, "GamePlay");
    game->Frame();  // the dressing screen's first drawn frame
    EXPECT_TRUE(Shown("Character"));
    EXPECT_TRUE(Shown("VideoBadge")) << "a locked item's badge in view";
    EXPECT_EQ(graphics.standInsInFrame(), 0) << "pictures of the first frame were not made ahead";
  }
}

}  // namespace
