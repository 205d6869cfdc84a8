// The pacing screen before an interstitial and the panels that swap the
// small banner for the medium one.
#include <gtest/gtest.h>

#include "game/ads/ads_manager.h"
#include "game/ads/inter_ad_calling.h"
#include "services/ads_network.h"
#include "tests/ads/ads_fixture.h"

namespace {

using ads_testing::AdsTest;
using game::AdsManager;

class PacingTest : public AdsTest {
 protected:
  engine::GameObject* Pause() { return Advert("AdvertPause"); }
  engine::Clock& clock() { return eng().clock(); }
  // The visible banner views of a size.
  int Visible(services::ads::AdSize size) {
    int n = 0;
    for (auto& v : services::ads::BannerViews())
      n += v->size() == size && v->visible() && v->loaded();
    return n;
  }
};

TEST_F(PacingTest, TheGameStandsStillTwoRealSecondsThenTheInterstitialShowsAndTheOverlayGoes) {
  StartFacade();
  int notified = 0;
  ads().Show_Ad_Inter(game::LoadingComplete([&] { ++notified; }), false);
  ASSERT_TRUE(Pause());  // the routine ran up to its wait at once
  EXPECT_EQ(clock().timeScale, 0);
  EXPECT_TRUE(log.Contains("ShowInt"));
  double gameTime = clock().time;
  Advance(1.9f);
  EXPECT_TRUE(Pause());
  EXPECT_EQ(clock().time, gameTime);  // nothing of the game moved
  EXPECT_FALSE(Advert("TestAdvert"));
  Advance(0.15f);
  EXPECT_EQ(clock().timeScale, 1);
  EXPECT_TRUE(Advert("TestAdvert"));
  EXPECT_TRUE(Pause());  // for 0.1 s of game time more
  EXPECT_EQ(notified, 0);
  Advance(0.12f);
  EXPECT_FALSE(Pause());
  EXPECT_EQ(notified, 1);
  EXPECT_TRUE(Advert("TestAdvert"));  // the advert stays until it is closed
}

TEST_F(PacingTest, AScreenThatHadStoppedTimeRunsAtScaleOneAfterwards) {
  StartFacade();
  clock().timeScale = 0;  // set by hand, not through the shared pause
  ads().Show_Ad_Inter(nullptr, false);
  Advance(2.3f);
  EXPECT_EQ(clock().timeScale, 1);
  EXPECT_EQ(clock().PauseCount(), 0);
}

TEST_F(PacingTest, APauseHeldElsewhereOutlastsTheOverlay) {
  StartFacade();
  clock().Pause();  // the settings popup is open
  ads().Show_Ad_Inter(nullptr, false);
  Advance(2.3f);
  EXPECT_TRUE(Advert("TestAdvert"));
  EXPECT_EQ(clock().timeScale, 0);  // the popup still holds the game
  EXPECT_TRUE(Pause());             // its last 0.1 s are game time
  clock().Resume();
  EXPECT_EQ(clock().timeScale, 1);
  Advance(0.15f);
  EXPECT_FALSE(Pause());
}

TEST_F(PacingTest, LeavingTheSceneDuringThePauseKeepsTheOverlayRunningToItsEnd) {
  StartFacade();
  ads().Show_Ad_Inter(nullptr, false);
  Advance(0.5f);
  eng().LoadSceneNow("Other");
  Advance(1.8f);
  EXPECT_FALSE(Pause());
  EXPECT_TRUE(Advert("TestAdvert"));
  EXPECT_EQ(clock().timeScale, 1);
}

TEST_F(PacingTest, DestroyingThePacingScreenMidPauseGivesTheClockBack) {
  StartFacade();
  ads().Show_Ad_Inter(nullptr, false);
  Frames(1);
  eng().Destroy(ads().gameObject());
  Frames(1);
  EXPECT_EQ(clock().PauseCount(), 0);
  EXPECT_EQ(clock().timeScale, 1);
}

TEST_F(PacingTest, APanelSwapsTheBannersAndAsksForAPacedInterstitialWhenItGoes) {
  StartFacade();
  using services::ads::AdSize;
  ASSERT_EQ(Visible(AdSize::Banner), 1);  // one small banner: banner 1
  ASSERT_EQ(Visible(AdSize::MediumRectangle), 0);
  engine::GameObject& panel = eng().sceneRoot()->AddChild("Panel");
  panel.SetActive(false);
  panel.AddComponent<game::HandelBigBanner>();
  panel.SetActive(true);
  EXPECT_EQ(Visible(AdSize::MediumRectangle), 1);
  EXPECT_EQ(ads().MediumBannerMediumEcpm->position(), services::ads::AdPosition::Top);
  EXPECT_FALSE(ads().SmallBanner_L_Medium_Ecpm->visible());
  panel.SetActive(false);
  EXPECT_EQ(Visible(AdSize::MediumRectangle), 0);
  EXPECT_TRUE(Pause());  // one paced interstitial
  EXPECT_EQ(eng().scheduler().routineCount(), 1u);
  // Small banner 1 is asked for again, but no banner shows beside the pause
  // or the interstitial: it comes back once the advert is closed.
  EXPECT_EQ(Visible(AdSize::Banner), 0);
  Advance(5.2f);
  EXPECT_EQ(Visible(AdSize::Banner), 0);
  ASSERT_TRUE(CloseAdvert());
  EXPECT_TRUE(ads().SmallBanner_L_Medium_Ecpm->visible());

  // Leaving the scene with the panel up has the same three effects.
  Advance(4);  // the interstitial has loaded again
  panel.SetActive(true);
  eng().LoadSceneNow("Other");
  EXPECT_EQ(Visible(AdSize::MediumRectangle), 0);
  EXPECT_TRUE(Pause());
  ASSERT_TRUE(Advert("AdvertPause"));
  Advance(5.3f);
  ASSERT_TRUE(CloseAdvert());
  EXPECT_TRUE(ads().SmallBanner_L_Medium_Ecpm->visible());
}

TEST_F(PacingTest, APanelWithoutTheFacadeDoesNothing) {
  engine::GameObject& panel = eng().sceneRoot() ? *eng().sceneRoot() : eng().persistentRoot();
  engine::GameObject& p = panel.AddChild("Panel");
  p.AddComponent<game::HandelBigBanner>();
  p.SetActive(false);
  p.SetActive(true);
  Frames(1);
  EXPECT_FALSE(AdsManager::Instance);
  // The pacing screen on its own reports the request over at once.
  auto& calling = p.AddChild("Pacing").AddComponent<game::InterAd_Calling>();
  int notified = 0;
  calling.Notify = game::LoadingComplete([&] { ++notified; });
  calling.OpenFake_Loading();
  EXPECT_EQ(notified, 1);
  EXPECT_EQ(eng().clock().timeScale, 1);
}

TEST_F(PacingTest, AFakeLoadingRequestEndsOnTheFakeLoadingScreenWithTheMediumBanner) {
  StartFacade();
  int notified = 0;
  ads().Show_Ad_Inter(game::LoadingComplete([&] { ++notified; }), true);
  Advance(2.2f);
  EXPECT_FALSE(Pause());
  EXPECT_TRUE(Advert("FakeLoading"));
  EXPECT_EQ(notified, 0);  // the fake loading screen's content takes it from here
  // No banner beside the interstitial: the medium one comes once it is closed.
  EXPECT_FALSE(ads().MediumBannerMediumEcpm->visible());
  Advance(3.2f);
  ASSERT_TRUE(CloseAdvert());
  EXPECT_TRUE(ads().MediumBannerMediumEcpm->visible());
  EXPECT_EQ(ads().MediumBannerMediumEcpm->position(), services::ads::AdPosition::BottomLeft);
  EXPECT_FALSE(ads().SmallBanner_L_Medium_Ecpm->visible());
}

}  // namespace
