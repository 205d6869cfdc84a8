// The first loading screen and the loading screen, played from a returning
// player's start: each shows its pictures (the backdrop, the logo, the doll
// on her stage, the clothes, the bar's art), not a plain page.
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/picture.h"
#include "engine/ui/rect.h"
#include "tests/support/app_fixture.h"
#include "tests/support/frames.h"

namespace {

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

}  // namespace
