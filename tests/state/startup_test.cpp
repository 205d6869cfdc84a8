/*
 * Runs the start-up flow on scenes that hold little more than a progress bar and checks when each
 * loading screen hands over to the next scene. The bar grows by 0.2 per second of scaled time, so
 * a full run takes five seconds, and the scene changes once it reaches 1. Tests load a screen,
 * move the clock by steps, then look at the bar and the active scene's name. The bar's starting
 * value, the preferences and the flag for later assets are shared state, set before a screen loads
 * and put back afterwards.
 */
#include "engine/platform/host.h"
#include "engine/storage/preferences.h"
#include "engine/ui/image.h"
#include "game/state/game_manager.h"
#include "game/state/loading.h"
#include "game/state/pref_keys.h"
#include "game/state/splash.h"
#include "tests/support/test_support.h"

using engine::GameObject;

namespace {

// The start-up flow with bare scenes: the first loading screen, the loading
// screen and two destinations.
class StartupTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Preferences are shared by the whole process, so values from an earlier test would otherwise
    // decide what the game manager does here.
    engine::storage::Preferences::ResetSharedForTests();
    // The builder runs at each load and reads initialFill then, so a test has to set it before
    // loading the scene.
    eng().RegisterScene("Splash", 1, [this](GameObject& root) {
      root.AddChild("GameManager").AddComponent<game::GameManager>();
      auto& bar = root.AddChild("Bar").AddComponent<engine::ui::Image>();
      bar.fillAmount = initialFill;
      root.AddChild("Splash").AddComponent<game::splash>().Bar = &bar;
    });
    eng().RegisterScene("Loading", 2, [this](GameObject& root) {
      auto& bar = root.AddChild("Bar").AddComponent<engine::ui::Image>();
      bar.fillAmount = initialFill;
      root.AddChild("Loading").AddComponent<game::Loading>().Bar = &bar;
    });
    eng().RegisterScene("MainMenu", 3, [](GameObject&) {});
    eng().RegisterScene("GamePlay", 4, [](GameObject&) {});
  }
  void TearDown() override {
    // One test turns this flag off; left that way, the loading screens of later tests would stop
    // at 95 %.
    engine::platform::SetLaterAssetsArrivedForTests(true);
    EngineTest::TearDown();
    engine::storage::Preferences::ResetSharedForTests();
  }
  // Works only while a loading screen is active, as the destination scenes have no Bar to find.
  float Fill() {
    return eng().sceneRoot()->Find("Bar")->GetComponent<engine::ui::Image>()->fillAmount;
  }
  std::string SceneName() { return eng().activeScene()->name; }
  float initialFill = 0;
};

TEST_F(StartupTest, SplashBarEndsAtExactlyOneAndChangesSceneInThatFrame) {
  initialFill = 0.9f;
  eng().LoadSceneNow("Splash");
  eng().Step(0.25f);  // +0.05
  EXPECT_NEAR(Fill(), 0.95f, 1e-6);
  EXPECT_EQ(SceneName(), "Splash");
  float filled = -1;
  // The fill is taken while the frame is drawn, because after the step the scene has changed and
  // the bar is gone. Two seconds would add 0.4 to 0.95, yet the bar must show exactly 1.
  int hook = eng().AddHook(engine::FramePhase::Draw, [&] { filled = Fill(); });
  eng().Step(2.0f);  // overshoots by far
  eng().RemoveHook(hook);
  EXPECT_EQ(filled, 1.0f);
  EXPECT_EQ(SceneName(), "MainMenu");
}

TEST_F(StartupTest, SplashFillsInFiveSecondsAndStandsStillAtTimeScaleZero) {
  eng().LoadSceneNow("Splash");
  eng().clock().timeScale = 0;
  Advance(10);
  EXPECT_EQ(Fill(), 0.0f);
  EXPECT_EQ(SceneName(), "Splash");
  eng().clock().timeScale = 1;
  // 4.9 seconds bring the bar to 0.98, and the next 0.2 carry it past 1.
  Advance(4.9f);
  EXPECT_EQ(SceneName(), "Splash");
  Advance(0.2f);
  EXPECT_EQ(SceneName(), "MainMenu");
}

TEST_F(StartupTest, LoadingScreenOpensTheSceneOfTheLastRequest) {
  eng().LoadSceneNow("MainMenu");
  game::Loading::LoadingScene("MainMenu");
  game::Loading::LoadingScene("GamePlay");
  Frames(1);
  EXPECT_EQ(SceneName(), "Loading");
  // Six seconds would be enough to fill the bar if it ran on real time.
  eng().clock().timeScale = 0;
  Advance(6);
  EXPECT_EQ(SceneName(), "Loading");
  eng().clock().timeScale = 1;
  Advance(5.1f);
  EXPECT_EQ(SceneName(), "GamePlay");
}

// The page's later assets still coming: both loading screens hold their bar
// at 95 % for as long as it takes, then open their scene once they are in.
TEST_F(StartupTest, LoadingScreensWaitForTheLaterAssets) {
  const struct {
    const char* screen;
    const char* next;
  } cases[] = {{"Splash", "MainMenu"}, {"Loading", "GamePlay"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.screen);
    engine::platform::SetLaterAssetsArrivedForTests(false);
    eng().LoadSceneNow("MainMenu");
    // The loading screen has to be told its destination, whereas the splash screen goes to the
    // main menu by itself.
    if (std::string(c.screen) == "Loading")
      game::Loading::LoadingScene(c.next);
    else
      eng().LoadSceneNow(c.screen);
    Frames(1);
    // Six times the normal run, so the bar is surely waiting and not just slow.
    Advance(30);
    EXPECT_EQ(SceneName(), c.screen);
    EXPECT_NEAR(Fill(), 0.95f, 1e-6);
    engine::platform::SetLaterAssetsArrivedForTests(true);
    // Adds 0.04 to reach 0.99; the 0.1 seconds after that pass 1 and open the scene.
    Advance(0.2f);
    EXPECT_EQ(SceneName(), c.screen);  // the bar fills its last 5 % first
    Advance(0.1f);
    EXPECT_EQ(SceneName(), c.next);
  }
}

TEST_F(StartupTest, ArchiveSlotIsResetUntilTheSettingsHaveRunOnce) {
  auto& prefs = engine::storage::Preferences::Shared();
  // IsFirstTime is not set yet, so the stored 4 must return to 0 in both the preferences and the
  // manager.
  prefs.SetInt(game::PrefKeys::Character, 4);
  eng().LoadSceneNow("Splash");
  Frames(1);
  EXPECT_EQ(prefs.GetInt(game::PrefKeys::Character), 0);
  EXPECT_EQ(game::GameManager::Instance->character, 0);

  // With the flag set, the same 4 must survive the load and reach the manager, which held 0 until
  // now.
  prefs.SetInt(game::PrefKeys::IsFirstTime, 1);
  prefs.SetInt(game::PrefKeys::Character, 4);
  eng().LoadSceneNow("Splash");  // the persisting manager stays the same one
  Frames(1);
  EXPECT_EQ(prefs.GetInt(game::PrefKeys::Character), 4);
  EXPECT_EQ(game::GameManager::Instance->character, 4);
}

}  // namespace
