// The outside services as a child and a parent meet them, played through the
// real scenes from the first frame: nothing is asked of the advert network
// before a grown-up's answer allows it, one advert view at a time, the
// pause before an interstitial above everything, a banner's page behind the
// grown-up check, rewarded adverts when the child chooses them.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "game/contest/reward_script.h"
#include "game/state/utc_clock.h"
#include "services/ads_network.h"
#include "services/ads_views.h"
#include "tests/support/app_fixture.h"

namespace {

using services::ads::MobileAds;

// Every unit fills; a script's grown-up check asks 12 x 7.
constexpr const char* kGrownUpAsked = R"("grownUpCheck": {"first": 12, "second": 7})";
constexpr const char* kPassTheCheck =
    "tap GrownUpAnswerField\ntype 84\ntap GrownUpConfirmButton\nwait 0.5\n";

class AdvertPlayTest : public testing_support::AppScriptTest {
 protected:
  AdvertPlayTest() : AppScriptTest(11, true) { Services(""); }
  // Writes services.json: the settings given, and the scripted check.
  void Services(const std::string& settings) {
    std::ofstream(data.path() / "services.json")
        << "{" << settings << (settings.empty() ? "" : ", ") << kGrownUpAsked << "}";
  }
  // Plays `seconds` in tenths, checking after each that nothing has been
  // asked of the advert network; false (with the time) when something was.
  void NothingAskedFor(double seconds) {
    for (double t = 0; t < seconds; t += 0.1) {
      ASSERT_EQ(Play("wait 0.1\n"), "");
      ASSERT_FALSE(MobileAds::initialized()) << "the network was started " << t << " s in";
      ASSERT_EQ(MobileAds::TotalLoads(), 0) << t << " s in";
    }
  }
};

TEST_F(AdvertPlayTest, NothingIsAskedOfTheNetworkBeforeAGrownUpHasAnswered) {
  // From the first frame, while no one answers: the panel asks for a grown-up.
  ASSERT_EQ(MobileAds::TotalLoads(), 0);
  NothingAskedFor(20);
  ASSERT_EQ(Play("expect ConsentGrownUpPanel shown\n"
                 "expect Consent/Canvas shown\n"
                 "tap ConsentGrownUpButton\n" +
                 std::string(kPassTheCheck) + "expect ConsentForm shown\n"),
            "");
  NothingAskedFor(5);  // the form is up, not answered
  ASSERT_EQ(Play("tap ConsentAcceptButton\nwait 3\n"), "");
  EXPECT_TRUE(MobileAds::initialized());
  EXPECT_GT(MobileAds::TotalLoads(), 0);
  // Each request said it was for a child and not to be personalised.
  for (const auto& banner : services::ads::BannerViews()) EXPECT_FALSE(banner->personalised());
  EXPECT_TRUE(MobileAds::requestConfiguration().tagForChildDirectedTreatment);
}

// A run that may not ask for adverts plays on without them: into the menu,
// through the loading screen, dressing and a contest's reward.
TEST_F(AdvertPlayTest, NoAdvertIsAskedForWhenTheyMayNotBeOrAfterAConsentError) {
  struct Case {
    const char* name;
    const char* settings;
    const char* answer;  // what the consent scene needs
    bool askedAgain;     // the next start asks again
  };
  const Case cases[] = {
      {"adverts may not be requested", R"("consent": {"canRequestAds": false})",
       "tap ConsentGrownUpButton\ntap GrownUpAnswerField\ntype 84\n"
       "tap GrownUpConfirmButton\nwait 0.5\ntap ConsentAcceptButton\n",
       false},
      {"the consent update fails", R"("consent": {"updateFails": true})", "", true},
      {"the form fails", R"("consent": {"formFails": true})",
       "tap ConsentGrownUpButton\ntap GrownUpAnswerField\ntype 84\ntap GrownUpConfirmButton\n",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(data.path() / "consent.json");
    Services(c.settings);
    StartAgain();
    ASSERT_EQ(Play(std::string("wait 1\n") + c.answer), "");
    NothingAskedFor(8);  // the first loading screen, the menu
    ASSERT_EQ(Play("expect ContestModeButton shown\n"
                   "tap ContestModeButton\n"
                   "wait 5.3\n"
                   "tap DoneButton\n"
                   "tap SubmitButton\n"
                   "wait 17\n"
                   "tap LevelCompletePanel/VideoButton\n"
                   "wait 0.1\n"
                   "expect VideoNotAvailablePopup shown\n"),
              "");
    NothingAskedFor(1);
    EXPECT_EQ(services::ads::VisibleAdvertViews(), 0);
    Services("");  // the consent service answers again
    StartAgain();
    ASSERT_EQ(Play("wait 1\n"), "");
    EXPECT_EQ(Shown("ConsentGrownUpPanel"), c.askedAgain);
  }
}

// A first start: the profile editor comes over the menu.
class AdvertFirstStartPlayTest : public AdvertPlayTest {
 protected:
  AdvertFirstStartPlayTest() { profileDone = false; }
};

TEST_F(AdvertFirstStartPlayTest, FromTheConsentFormThroughAContestPaidByRewardedAdverts) {
  ASSERT_EQ(Play("wait 1\n"
                 "tap ConsentGrownUpButton\n" +
                 std::string(kPassTheCheck) +
                 "tap ConsentAcceptButton\n"
                 "wait 0.1\n"
                 "expect Splash/Canvas/Bar shown\n"
                 "wait 5.3\n"
                 "expect ContestModeButton shown\n"
                 // The first profile editor: no banner while a child types.
                 "expect ProfileEditor shown\n"
                 "expect BannerAdvert hidden\n"
                 "tap NameField\ntype Mia\ntap ProfileSaveButton\n"
                 "tap Flag3\ntap ProfileSaveButton\n"
                 "tap Pic2\ntap ProfileSaveButton\n"
                 "wait 1.2\n"
                 "tap PopupReward/ClaimButton\n"
                 "tap DailyRewardPanel/CloseButton\n"
                 // One small banner on the menu, at the bottom.
                 "expect BannerAdvert shown\n"
                 "tap ContestModeButton\n"
                 // The loading screen: the medium banner in the centre and no
                 // small one; no interstitial in a run's first minutes.
                 "wait 1\n"
                 "expect Loading/Canvas/Bar shown\n"
                 "expect MediumRectangleAdvert shown\n"
                 "expect BannerAdvert hidden\n"
                 "expect AdvertPause hidden\n"
                 "wait 5\n"
                 "expect Character shown\n"
                 "expect MediumRectangleAdvert hidden\n"
                 "expect BannerAdvert shown\n"
                 // An item unlocked by a rewarded video, which is never capped.
                 "tap Category_hair\n"
                 "tap Item_hair_3\n"
                 "expect ItemUnlockWithVideoPopup shown\n"
                 "tap ItemUnlockWithVideoPopup/VideoButton\n"
                 "wait 0.1\n"
                 "expect RewardedAdvert shown\n"
                 "expect BannerAdvert hidden\n"
                 "wait 5.1\n"
                 "tap AdvertCloseButton\n"
                 "wait 0.1\n"
                 "expect BannerAdvert shown\n"
                 "expect Item_hair_3/VideoBadge hidden\n"
                 "tap Item_hair_3\n"
                 // The contest: no interstitial at its start.
                 "tap DoneButton\n"
                 "tap SubmitButton\n"
                 "wait 0.1\n"
                 "expect AdvertPause hidden\n"
                 "wait 17\n"
                 "expect LevelCompletePanel shown\n"
                 "tap LevelCompletePanel/VideoButton\n"
                 "wait 0.1\n"
                 "expect RewardedInterstitialAdvert shown\n"
                 "wait 1\n"),
            "");
  const auto& reward = *game::RewardScript::Instance;
  const int32_t base = reward.levelEndEarnScore;
  const int32_t multiplied = reward.multipliedForTests();
  ASSERT_GT(base, 0);
  ASSERT_EQ(multiplied % base, 0);
  ASSERT_GE(multiplied / base, 2);
  const int32_t coinsBefore = SaveFile()["Coins"];
  // Closed early, the rewarded interstitial pays the multiplied amount.
  ASSERT_EQ(Play("tap AdvertCloseButton\n"
                 "wait 1\n"
                 "tap NoThanksButton\n"  // paid already: the second tap pays nothing
                 "wait 3.5\n"
                 "expect Loading/Canvas/Bar shown\n"
                 "wait 9\n"
                 "expect MainMenu/Canvas shown\n"
                 "expect BannerAdvert shown\n"),
            "");
  nlohmann::json file = SaveFile();
  EXPECT_EQ(file["Coins"], coinsBefore + multiplied);
  EXPECT_EQ(file["DressUpElements"]["hair"][3], false);  // unlocked for good
  EXPECT_EQ(EventCount("AdmobInitializing"), 1);
  EXPECT_EQ(EventCount("Admob_iAd_Displayed_H_Ecpm"), 0);  // the first minutes
  EXPECT_EQ(EventCount("Admob_riAd_Displayed_H_Ecpm"), 1);
  EXPECT_EQ(EventCount("Admob_MB_ShowCall_M_Ecpm"), 2);  // both visits to the loading screen
}

// With the cap's first minutes cut short for the test: leaving the exit panel
// is a break. Its medium banner's page waits for the grown-up check, then
// the pause before the interstitial stops the game above every advert view
// and takes every tap.
TEST_F(AdvertPlayTest, TheExitPanelsBannerAndTheBreakAfterIt) {
  Services(R"("consent": {"formRequired": false}, "cap": {"firstAfter": 20, "every": 180})");
  StartAgain();
  ASSERT_EQ(Play("wait 25\n"
                 "expect ContestModeButton shown\n"
                 "tap ExitButton\n"
                 "expect ExitPanel shown\n"
                 "expect MediumRectangleAdvert shown\n"
                 "expect BannerAdvert hidden\n"
                 // A tap on the advert leaves the game only behind the check.
                 "tap MediumRectangleAdvert\n"
                 "expect GrownUpCheckPanel shown\n"
                 "expect MediumRectangleAdvert hidden\n"),
            "");
  EXPECT_FALSE(Shown("BannerAdvertPage"));
  ASSERT_EQ(Play("tap GrownUpCheckPanel/CloseButton\n"
                 "expect MediumRectangleAdvert shown\n"
                 "tap MediumRectangleAdvert\n" +
                 std::string(kPassTheCheck) +
                 "expect BannerAdvertPage shown\n"
                 "expect MediumRectangleAdvert hidden\n"
                 "tap AdvertCloseButton\n"
                 "wait 0.1\n"
                 "tap ExitPanel/CloseButton\n"
                 "expect AdvertPause shown\n"),
            "");
  // The pause: nothing else shows, the game stands still, taps go nowhere.
  EXPECT_EQ(services::ads::VisibleAdvertViews(), 0);
  const double gameTime = game->engine().clock().time;
  EXPECT_NE(Play("tap ContestModeButton\n").find("is covered by"), std::string::npos);
  ASSERT_EQ(Play("wait 1.5\nexpect AdvertPause shown\n"), "");
  EXPECT_EQ(game->engine().clock().time, gameTime);
  ASSERT_EQ(Play("wait 0.6\n"
                 "expect TestAdvert shown\n"
                 "expect BannerAdvert hidden\n"
                 "wait 3.1\n"
                 "tap AdvertCloseButton\n"
                 "wait 0.2\n"
                 "expect AdvertPause hidden\n"
                 "expect BannerAdvert shown\n"
                 "expect ContestModeButton shown\n"),
            "");
  EXPECT_GT(game->engine().clock().time, gameTime);
  EXPECT_EQ(EventCount("Admob_iAd_WillDisplay_H_Ecpm"), 1);  // the exit panel asked once
}

TEST_F(AdvertPlayTest, ComingBackAfterHalfAMinuteAwayShowsOneAppOpenAdvert) {
  Services(R"("consent": {"formRequired": false}, "cap": {"firstAfter": 0})");
  StartAgain();
  ASSERT_EQ(Play("wait 8\nexpect ContestModeButton shown\n"), "");
  // The game stands still in the background: the time away is the wall
  // clock's.
  game::UtcClock::FeedForTests(1772359200);
  auto away = [this](double seconds) {
    game->platform().NotifyAppState(engine::platform::AppState::Background);
    EXPECT_EQ(Play("wait 1\n"), "");
    game::UtcClock::AdvanceForTests(seconds);
    game->platform().NotifyAppState(engine::platform::AppState::Foreground);
    EXPECT_EQ(Play("wait 0.1\n"), "");
    return Shown("AppOpenAdvert");
  };
  EXPECT_FALSE(away(10));
  EXPECT_TRUE(away(31));
  EXPECT_FALSE(Shown("BannerAdvert"));
  ASSERT_EQ(Play("tap AdvertCloseButton\nwait 0.1\nexpect BannerAdvert shown\n"), "");
  EXPECT_FALSE(away(40));  // one per three minutes of play
  game::UtcClock::StopFeedingForTests();
}

// A child alone said "Not now"; later a grown-up changes the answer from the
// grown-ups' corner, behind the check, and the corner shows the new answer.
TEST_F(AdvertPlayTest, TheGrownUpsCornerReopensTheConsentForm) {
  ASSERT_EQ(Play("wait 1\n"
                 "tap ConsentNotNowButton\n"
                 "wait 6\n"
                 "tap SettingsButton\n"
                 "tap GrownUpsCornerButton\n" +
                 std::string(kPassTheCheck) +
                 "expect GrownUpsCornerPanel shown\n"
                 "expect-text PrivacyText Your answer about adverts: no\n"
                 "tap PrivacyButton\n"
                 "wait 0.5\n"
                 "expect ConsentForm shown\n"
                 "expect BannerAdvert hidden\n"
                 "tap ConsentAcceptButton\n"
                 "wait 0.1\n"
                 "expect-text PrivacyText Your answer about adverts: yes\n"),
            "");
  std::ifstream stored(data.path() / "consent.json");
  std::string text((std::istreambuf_iterator<char>(stored)), {});
  EXPECT_NE(text.find("accepted"), std::string::npos);
}

}  // namespace
