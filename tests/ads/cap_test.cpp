// The cap over the full-screen adverts the game starts by itself, on its own
// and in the facade: where each caller may show one, the first minutes, one
// per period, app-open adverts after a stay away, rewarded ones never capped.
#include <gtest/gtest.h>

#include <optional>

#include "game/ads/ads_manager.h"
#include "game/ads/full_screen_cap.h"
#include "game/state/utc_clock.h"
#include "services/ads_network.h"
#include "tests/ads/ads_fixture.h"

namespace {

using game::FullScreenCap;
using game::InterstitialCaller;

TEST(FullScreenCapTest, TheFiguresDecideAsTheTableSays) {
  struct Row {
    const char* what;
    std::optional<double> shownAt;  // play time of the last show
    double played;                  // play time when asked
    double away;                    // the last stay in the background
    bool interstitial, appOpen;
  };
  const Row rows[] = {
      {"a run's first seconds", {}, 10, 60, false, false},
      {"just before three minutes", {}, 179.5, 60, false, false},
      {"three minutes in", {}, 180, 60, true, true},
      {"three minutes in, back after 29 s away", {}, 200, 29, true, false},
      {"three minutes in, back after 30 s away", {}, 200, 30, true, true},
      {"one shown at 3:00, asked at 5:59", 180, 359, 60, false, false},
      {"one shown at 3:00, asked at 6:00", 180, 360, 60, true, true},
      {"one shown at 7:00, asked at 9:00", 420, 540, 60, false, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    FullScreenCap cap;  // the defaults: 180 s, 180 s, 30 s
    if (r.shownAt) {
      cap.Elapse(*r.shownAt);
      cap.Shown();
    }
    cap.Elapse(r.played - cap.played());
    cap.SetForeground(false, 1000);
    cap.SetForeground(true, 1000 + r.away);
    EXPECT_EQ(!cap.Refusal(), r.interstitial) << cap.Refusal().value_or("allowed");
    EXPECT_EQ(!cap.AppOpenRefusal(), r.appOpen) << cap.AppOpenRefusal().value_or("allowed");
  }
}

TEST(FullScreenCapTest, TimeInTheBackgroundIsNotPlay) {
  FullScreenCap cap;
  cap.Elapse(100);
  cap.SetForeground(false, 100);
  cap.Elapse(500);  // the clock ran on while the game was away
  cap.SetForeground(true, 600);
  EXPECT_EQ(cap.played(), 100);
  EXPECT_TRUE(cap.Refusal());
  EXPECT_NE(cap.Refusal()->find("first 180 s"), std::string::npos);
}

// The facade with the cap's real figures (the other advert tests lift it).
class CapTest : public ads_testing::AdsTest {
 protected:
  void SetUp() override {
    AdsTest::SetUp();
    services::Settings().cap = {};
    game::UtcClock::FeedForTests(1772359200);  // the time away is the wall clock's
  }
  void TearDown() override {
    game::UtcClock::StopFeedingForTests();
    AdsTest::TearDown();
  }
  // Plays on in half seconds of real time.
  void Play(double seconds) {
    for (double t = 0; t < seconds; t += 0.5) eng().Step(0.5f);
  }
  bool Pause() { return Advert("AdvertPause") != nullptr; }
  void Ask(InterstitialCaller caller) {
    game::RequestInterstitial(caller);
    Frames(1);
  }
};

TEST_F(CapTest, EachCallerShowsAtABreakUnderTheCapOrNever) {
  StartFacade();
  Ask(InterstitialCaller::LoadingScreen);
  EXPECT_FALSE(Pause());
  EXPECT_TRUE(log.Contains(
      "ADV -> interstitial skipped (the loading screen): none in the first 180 s of play"));
  Play(180);
  struct Row {
    InterstitialCaller caller;
    const char* logged;
  };
  const Row never[] = {
      {InterstitialCaller::CategoryChange, "(a category change): never shown"},
      {InterstitialCaller::MainMenu, "(the main menu's panels): never shown"},
      {InterstitialCaller::GameplayScreen, "(the gameplay screen): never shown"},
      {InterstitialCaller::Archive, "(the archive): never shown"},
  };
  for (const Row& r : never) {
    SCOPED_TRACE(r.logged);
    Ask(r.caller);
    EXPECT_FALSE(Pause());
    EXPECT_TRUE(log.Contains(r.logged));
  }
  // The breaks: one shows, and the next break within three minutes does not.
  for (InterstitialCaller atABreak :
       {InterstitialCaller::LoadingScreen, InterstitialCaller::RewardEnd,
        InterstitialCaller::ExitPanel}) {
    Ask(atABreak);
    EXPECT_TRUE(Pause());
    Advance(5.3f);  // the pause, then the advert until its close button comes
    ASSERT_TRUE(CloseAdvert());
    Advance(4);  // loaded again
    Ask(atABreak);
    EXPECT_FALSE(Pause());
    EXPECT_TRUE(log.Contains("one per 180 s of play"));
    Play(180);
  }
}

TEST_F(CapTest, RewardedAdvertsAreNeverCapped) {
  StartFacade();
  for (int i = 0; i < 2; ++i) {  // a rewarded video, then a rewarded interstitial, at once
    ads().Show_Ad_Reward(nullptr);
    Frames(2);
    EXPECT_TRUE(services::ads::FullScreenAd::Showing()) << i;
    ASSERT_TRUE(CloseAdvert());
    Advance(1);
  }
  EXPECT_FALSE(log.Contains("skipped"));
}

TEST_F(CapTest, AnAppOpenAdvertNeedsTheCapAndThirtySecondsAway) {
  using services::ads::AppState;
  using services::ads::MobileAds;
  StartFacade();
  auto away = [this](double seconds) {
    MobileAds::RaiseAppState(AppState::Background);
    Frames(1);
    game::UtcClock::AdvanceForTests(seconds);  // the game stands still meanwhile
    MobileAds::RaiseAppState(AppState::Foreground);
    Frames(2);
    return Advert("AppOpenAdvert") != nullptr;
  };
  EXPECT_FALSE(away(40));  // 40 s away, but in the first 3 minutes
  EXPECT_TRUE(log.Contains("ADV -> app-open advert skipped: none in the first 180 s"));
  Play(180);
  EXPECT_FALSE(away(10));
  EXPECT_TRUE(log.Contains("ADV -> app-open advert skipped: away 10 s, less than 30 s"));
  EXPECT_TRUE(away(31));
  ASSERT_TRUE(CloseAdvert());
  Advance(3);
  // The app-open advert used the period: the next break waits for it.
  game::RequestInterstitial(InterstitialCaller::LoadingScreen);
  EXPECT_FALSE(Pause());
}

}  // namespace
