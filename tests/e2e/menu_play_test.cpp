// The main menu's panels played through the app and its script driver from a
// first start: the profile editor, the daily reward, the spin machine with a
// rewarded video, the shop with the grown-up check, and the settings; checked
// on the save file and the preferences.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "game/grownups/grown_up_check.h"
#include "game/state/utc_clock.h"
#include "tests/support/app_fixture.h"

namespace {

class MenuPlayTest : public testing_support::AppScriptTest {
 protected:
  MenuPlayTest() : AppScriptTest(5, true) {
    profileDone = false;
    // Rewarded videos and banners fill; interstitials do not, so closing a
    // panel leaves the menu in view.
    std::filesystem::copy_file(
        std::filesystem::path(DRESSUP_SOURCE_DIR) / "tools/docs_services.json",
        data.path() / "services.json");
  }
  nlohmann::json Read(const char* file) {
    std::ifstream in(data.path() / file);
    std::stringstream ss;
    ss << in.rdbuf();
    return nlohmann::json::parse(ss.str());
  }
};

TEST_F(MenuPlayTest, FromAFirstStartThroughEveryPanelOfTheMenu) {
  ASSERT_EQ(Play("wait 2\n"
                 "tap ConsentNotNowButton\n"  // a child alone: the game goes on as declined
                 "wait 5.5\n"
                 // The profile editor opens by itself: name and age, flag, picture.
                 "expect ProfileEditor shown\n"
                 "tap NameField\n"
                 "type Mia\n"
                 "tap AgeField\n"
                 "type 7\n"
                 "tap ProfileSaveButton\n"
                 "tap Flag3\n"
                 "tap ProfileSaveButton\n"
                 "tap Pic2\n"
                 "tap ProfileSaveButton\n"
                 "expect ProfileEditor hidden\n"
                 // Completing it opens the daily reward, whose first day is ready.
                 "expect DailyRewardPanel shown\n"
                 "wait 1.2\n"
                 "expect PopupReward shown\n"
                 "tap PopupReward/ClaimButton\n"
                 "expect-text DailyRewardPanel/StatusText Reward\n"
                 "tap Day1\n"
                 "expect GiftRevealPopup shown\n"
                 "tap GiftRevealPopup/CloseButton\n"
                 "wait 1.1\n"
                 "expect PopupReward hidden\n"
                 "tap DailyRewardPanel/CloseButton\n"
                 "expect ContestModeButton shown\n"),
            "");
  const double claimed = game::UtcClock::Now();

  game->engine().random().FeedInts({4});  // the spin's ball: 50 coins
  ASSERT_EQ(Play("tap SpinButton\n"
                 "expect Character hidden\n"
                 "tap SpinVideoButton\n"
                 "wait 1\n"
                 "expect RewardedAdvert shown\n"
                 "wait 5.2\n"
                 "tap AdvertCloseButton\n"
                 "wait 2\n"
                 "expect SpinPanel/CloseButton hidden\n"
                 "wait 11.5\n"
                 "expect ClaimPanel shown\n"
                 "expect-text SpinRewardText 50\n"
                 "tap SpinClaimButton\n"
                 "wait 1.5\n"
                 "expect ClaimPanel hidden\n"
                 "expect-text CoinsText 350\n"
                 "tap SpinPanel/CloseButton\n"
                 "expect Character shown\n"
                 // The shop: gems need the grown-ups' answer, then the store.
                 "tap ShopButton\n"
                 "tap GemPack0\n"
                 "expect-text GetGemsWihRealPrice/GemAmountText 50\n"
                 "tap GetGemsWihRealPrice/ConfirmButton\n"
                 "expect GrownUpCheckPanel shown\n"),
            "");
  auto* check = game::GrownUpCheck::Instance.get();
  ASSERT_TRUE(check);
  ASSERT_EQ(Play("tap GrownUpAnswerField\n"
                 "type " +
                 std::to_string(check->answer()) +
                 "\n"
                 "tap GrownUpConfirmButton\n"
                 "expect GrownUpCheckPanel hidden\n"
                 "tap StoreBuyButton\n"
                 "wait 0.6\n"
                 "tap PurchaseResultPopup/OkButton\n"
                 "expect-text GemsText 50\n"
                 // Then coins bought with those gems.
                 "tap CoinPack0\n"
                 "tap GetCoinWihGems/ConfirmButton\n"
                 "wait 0.5\n"
                 "expect-text GemsText 40\n"
                 "expect-text CoinsText 850\n"
                 "tap ShopPanel/CloseButton\n"
                 // The settings: effects and music off.
                 "tap SettingsButton\n"
                 "expect-text SettingPanel/NameText Mia\n"
                 "tap SoundToggle\n"
                 "tap MusicToggle\n"
                 "tap SettingPanel/CloseButton\n"
                 "expect ContestModeButton shown\n"
                 "wait 1\n"),
            "");
  EXPECT_EQ(game->engine().clock().timeScale, 1);

  const nlohmann::json save = Read("SavedGame.json");
  EXPECT_EQ(save["Coins"], 850);
  EXPECT_EQ(save["Gems"], 40);
  EXPECT_EQ(save["ProfileName"], "Mia");
  EXPECT_EQ(save["SelectedAvatar"], 2);
  EXPECT_FALSE(save["DressUpElements"]["eyes"][6].get<bool>());  // Day 1's gift
  const nlohmann::json prefs = Read("prefs.json");
  EXPECT_EQ(prefs["IsInfoPanel_Set"], 1);
  EXPECT_EQ(prefs["Name"], "Mia");
  EXPECT_EQ(prefs["Age"], "7");
  EXPECT_EQ(prefs["Flag"], 3);
  EXPECT_EQ(prefs["Pic"], 2);
  EXPECT_EQ(prefs["currentStreak"], 1);
  auto stored = game::ParseUtc(prefs["lastClaimTime"].get<std::string>());
  ASSERT_TRUE(stored);
  EXPECT_NEAR(static_cast<double>(*stored), claimed, 120);
  EXPECT_EQ(prefs["Music"], 0);
  EXPECT_EQ(prefs["Volume"], 0);
  EXPECT_EQ(prefs["IsFirstTime"], 1);
}

}  // namespace
