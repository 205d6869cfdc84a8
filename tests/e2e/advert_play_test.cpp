// A first start played with the outside services as a player meets them:
// the consent form, banners, paced interstitials and both rewarded formats,
// checked on the save file and the analytics events file.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "game/contest/reward_script.h"
#include "services/analytics_service.h"
#include "tests/support/app_fixture.h"

namespace {

class AdvertPlayTest : public testing_support::AppScriptTest {
 protected:
  AdvertPlayTest() : AppScriptTest(11, true) {}
  nlohmann::json SaveFile() {
    std::ifstream in(data.path() / "SavedGame.json");
    std::stringstream ss;
    ss << in.rdbuf();
    return nlohmann::json::parse(ss.str());
  }
  std::vector<std::string> Events() {
    std::vector<std::string> names;
    std::ifstream in(data.path() / "analytics_events.jsonl");
    for (std::string line; std::getline(in, line);)
      names.push_back(nlohmann::json::parse(line).at("name").get<std::string>());
    return names;
  }
  int Count(const std::vector<std::string>& events, const std::string& name) {
    return static_cast<int>(std::count(events.begin(), events.end(), name));
  }
};

TEST_F(AdvertPlayTest, FromTheConsentFormThroughAContestPaidByRewardedAdverts) {
  ASSERT_EQ(Play("wait 1\n"
                 "expect ConsentForm shown\n"
                 "tap ConsentAcceptButton\n"
                 "wait 0.1\n"
                 "expect Splash/Canvas/Bar shown\n"
                 "wait 5.3\n"
                 "expect ContestModeButton shown\n"
                 "tap ContestModeButton\n"
                 // The loading screen: the medium banner in the centre, then a
                 // paced interstitial.
                 "wait 0.3\n"
                 "expect Loading/Canvas/Bar shown\n"
                 "expect MediumRectangleAdvert shown\n"
                 "wait 0.5\n"
                 "expect AdvertPause shown\n"
                 "wait 2\n"
                 "expect TestAdvert shown\n"
                 "expect AdvertCloseButton hidden\n"
                 "wait 3.1\n"
                 "tap AdvertCloseButton\n"
                 "wait 3\n"
                 "expect Character shown\n"
                 "expect MediumRectangleAdvert hidden\n"
                 // An item unlocked by a rewarded video.
                 "tap Category_hair\n"
                 "tap Item_hair_3\n"
                 "expect ItemUnlockWithVideoPopup shown\n"
                 "tap ItemUnlockWithVideoPopup/VideoButton\n"
                 "wait 0.1\n"
                 "expect RewardedAdvert shown\n"
                 "expect ItemUnlockWithVideoPopup hidden\n"
                 "wait 5.1\n"
                 "tap AdvertCloseButton\n"
                 "wait 0.1\n"
                 "expect Item_hair_3/VideoBadge hidden\n"
                 "tap Item_hair_3\n"
                 // The contest; its start asks for an interstitial too.
                 "tap DoneButton\n"
                 "tap SubmitButton\n"
                 "wait 0.1\n"
                 "expect AdvertPause shown\n"
                 "wait 2.1\n"
                 "expect TestAdvert shown\n"
                 "wait 3.1\n"
                 "tap AdvertCloseButton\n"
                 "wait 16\n"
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
                 "expect MainMenu/Canvas shown\n"),
            "");
  EXPECT_EQ(game->engine().FindAll("BannerAdvert").size(), 2u);  // both small banners, below
  nlohmann::json file = SaveFile();
  EXPECT_EQ(file["Coins"], coinsBefore + multiplied);
  EXPECT_EQ(file["PlayMatches"], 1);
  EXPECT_EQ(file["DressUpElements"]["hair"][3], false);  // unlocked for good

  std::vector<std::string> events = Events();
  EXPECT_EQ(Count(events, "AdmobInitializing"), 1);
  // Three paced interstitials: two loading screens and the contest's start;
  // the last is still up over the main menu.
  EXPECT_EQ(Count(events, "Admob_iAd_Displayed_H_Ecpm"), 3);
  EXPECT_EQ(Count(events, "Admob_iAd_Closed_H_Ecpm"), 2);
  EXPECT_TRUE(game->engine().FindAll("TestAdvert").size() == 1);
  EXPECT_EQ(Count(events, "Admob_riAd_Displayed_H_Ecpm"), 1);
  EXPECT_EQ(Count(events, "Admob_MB_ShowCall_M_Ecpm"), 2);  // both visits to the loading screen
  EXPECT_EQ(Count(events, "Admob_rAd_LoadRequest_H_Ecpm"), 2);
}

TEST_F(AdvertPlayTest, ComingBackToTheAppShowsOneAppOpenAdvert) {
  ASSERT_EQ(Play("wait 1\n"
                 "tap ConsentAcceptButton\n"
                 "wait 3\n"),
            "");
  game->platform().NotifyAppState(engine::platform::AppState::Background);
  game->platform().NotifyAppState(engine::platform::AppState::Foreground);
  ASSERT_EQ(Play("wait 0.1\n"
                 "expect AppOpenAdvert shown\n"
                 "tap AdvertCloseButton\n"
                 "wait 0.1\n"
                 "expect Splash/Canvas/Bar shown\n"),
            "");
  EXPECT_TRUE(game->engine().FindAll("AppOpenAdvert").empty());
}

}  // namespace
