// A whole contest played through the app and its script driver, by taps on
// the real scenes: consent, splash, main menu, dressing, a purchase, the
// contest and its reward, and back to the main menu.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/engine.h"
#include "engine/platform/picture.h"
#include "engine/ui/rect.h"
#include "game/contest/scoring_and_comparing.h"
#include "tests/support/app_fixture.h"

namespace {

class ContestPlayTest : public testing_support::AppScriptTest {
 protected:
  ContestPlayTest() : AppScriptTest(11) {}
};

TEST_F(ContestPlayTest, FromTheConsentSceneThroughAContestAndBack) {
  ASSERT_EQ(
      Play("wait 5.3\n"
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

// Each total counts up on one plain box of the score sheet: a column of the
// screen beside its digits, from the top of the total's label to its foot,
// meets no band's edge or the sheet's paper between two bands.
TEST_F(ContestPlayTest, EachTotalStandsOnOneBoxOfTheScoreSheet) {
  ASSERT_EQ(Play("wait 5.3\n"
                 "tap ContestModeButton\n"
                 "wait 5.3\n"
                 "tap DoneButton\n"
                 "tap SubmitButton\n"
                 "wait 3\n"
                 "expect ScoringPanel shown\n"
                 "expect-text PlayerScoreText 0\n"),
            "");
  game->platform().NewFrame();
  engine::platform::Picture screen = game->platform().Capture();
  ASSERT_FALSE(screen.empty());
  // Beside the digits: 30 units in from the label's outer side.
  const struct {
    const char* name;
    bool left;
  } totals[] = {{"PlayerScoreText", true}, {"OpponentScoreText", false}};
  for (const auto& total : totals) {
    const engine::GameObject& label = *game->engine().FindAll(total.name).front();
    engine::platform::Quad quad = engine::ui::WorldQuad(label);
    const float x = total.left ? quad.p[0].x + 30 : quad.p[1].x - 30;
    const float top = quad.p[2].y - 10, bottom = quad.p[0].y + 10;
    const int column = static_cast<int>(x + screen.width / 2.0f);
    const uint8_t* box = screen.At(column, static_cast<int>(screen.height / 2.0f - top));
    int differing = 0;
    for (float y = top; y >= bottom; y -= 4) {
      const uint8_t* here = screen.At(column, static_cast<int>(screen.height / 2.0f - y));
      differing += std::abs(here[0] - box[0]) > 6 || std::abs(here[1] - box[1]) > 6 ||
                   std::abs(here[2] - box[2]) > 6;
    }
    EXPECT_EQ(differing, 0) << total.name;
  }
}
