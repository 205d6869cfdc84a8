// A whole contest played through the app and its script driver, by taps on
// the real scenes: consent, splash, main menu, dressing, a purchase, the
// contest and its reward, and back to the main menu.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "game/contest/scoring_and_comparing.h"
#include "tests/support/app_fixture.h"

namespace {

class ContestPlayTest : public testing_support::AppScriptTest {
 protected:
  ContestPlayTest() : AppScriptTest(11) {}
  nlohmann::json SaveFile() {
    std::ifstream in(data.path() / "SavedGame.json");
    std::stringstream ss;
    ss << in.rdbuf();
    return nlohmann::json::parse(ss.str());
  }
};

TEST_F(ContestPlayTest, FromTheConsentSceneThroughAContestAndBack) {
  ASSERT_EQ(Play("wait 5.3\n"
                 "expect ContestModeButton shown\n"
                 "expect-text CoinsText 300\n"
                 "tap ContestModeButton\n"
                 "wait 5.3\n"
                 "expect Character shown\n"
                 "expect ArchiveButton hidden\n"
                 // Dress in several categories; a skin tone counts in contest mode.
                 "tap Category_skin\n"
                 "tap Item_skin_1\n"
                 "tap Category_hair\n"
                 "tap Item_hair_2\n"
                 "tap Category_eyes\n"
                 "tap Item_eyes_1\n"
                 "tap Category_mouth\n"
                 "tap Item_mouth_1\n"
                 "tap Category_shirt\n"
                 "tap Item_shirt_1\n"
                 // Blush 2 costs 50 coins: buy it, then wear it.
                 "tap Category_blushon\n"
                 "tap Item_blushon_2\n"
                 "expect ItemUnlockWithCoinOrVideoPopup shown\n"
                 "expect-text ItemUnlockWithCoinOrVideoPopup/PriceText 50\n"
                 "tap ItemUnlockWithCoinOrVideoPopup/BuyButton\n"
                 "expect ItemUnlockWithCoinOrVideoPopup hidden\n"
                 "expect-text CoinsText 250\n"
                 "expect Item_blushon_2/CoinBadge hidden\n"
                 "tap Item_blushon_2\n"
                 "expect blushon shown\n"
                 // The contest.
                 "tap DoneButton\n"
                 "expect SubmitPopup shown\n"
                 "tap SubmitButton\n"
                 "wait 0.5\n"
                 "expect VsPanel shown\n"
                 "wait 2.5\n"
                 "expect ScoringPanel shown\n"
                 "wait 13.5\n"
                 "expect LevelCompletePanel shown\n"
                 // hair, eyes, mouth, blush and skin: 5 of make-up (29); the shirt: 1 of dressing (6).
                 "expect-text PlayerScoreText 35\n"),
            "");
  const auto& sheet = *game::ScoringAndComparing::Instance;
  const bool won = sheet.playerTotalScore >= sheet.oppo_TotalScore;
  ASSERT_EQ(Play(std::string("expect Congratulations ") + (won ? "shown" : "hidden") + "\n" +
                 "expect TryAgainText " + (won ? "hidden" : "shown") + "\n" +
                 // The reward buttons take taps once the amount is handed over.
                 "wait 0.5\n"
                 "tap NoThanksButton\n"
                 "wait 1\n"
                 "expect-text CoinsText 285\n"
                 "wait 3.6\n"
                 "expect Loading/Canvas/Bar shown\n"
                 "wait 5.2\n"
                 "expect ContestModeButton shown\n"
                 "expect-text CoinsText 285\n"),
            "");
  nlohmann::json file = SaveFile();
  EXPECT_EQ(file["PlayMatches"], 1);
  EXPECT_EQ(file["WinMatches"], won ? 1 : 0);
  EXPECT_EQ(file["Coins"], 300 - 50 + 35);
  EXPECT_EQ(file["DressUpElements"]["blushon"][2], false);
  EXPECT_EQ(file["playingMode"], 0);
}

}  // namespace
