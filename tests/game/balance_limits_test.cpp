// Counters and balances at the top of their 32-bit range stay there through
// a whole contest: a plain addition in place of a saturating one would wrap
// them to a negative number (and is undefined behaviour).
#include <cstdint>
#include <fstream>
#include <limits>
#include <string>

#include "game/contest/score_reveal.h"
#include "tests/game/gameplay_fixture.h"

namespace {

constexpr int32_t kTop = std::numeric_limits<int32_t>::max();

class BalanceLimitsTest : public GamePlayTest {
 protected:
  void StartAtTheTop() {
    std::ofstream(dataDir() / "SavedGame.json")
        << R"({"PlayMatches": 2147483647, "WinMatches": 2147483647, "Coins": 2147483646})";
    OpenGamePlay(0);
    ASSERT_EQ(data().Coins, kTop - 1);
  }
};

TEST_F(BalanceLimitsTest, AContestAtTheTopOfEveryCounterKeepsThemThere) {
  StartAtTheTop();
  TapItem(static_cast<int>(game::DressUpSelectedItem::skin), 1);  // a score to be paid
  ASSERT_TRUE(Tap("DoneButton"));
  ASSERT_TRUE(Tap("SubmitButton"));
  Advance(0.2f);
  EXPECT_EQ(data().PlayMatches, kTop);
  Advance(2.5f + 14.2f);  // the versus panel, the scoring, the reward handed over
  ASSERT_TRUE(Shown("LevelCompletePanel"));
  ASSERT_GT(sheet().playerTotalScore, 1);
  ASSERT_TRUE(Tap("NoThanksButton"));
  Advance(1.0f);
  EXPECT_EQ(data().Coins, kTop);
  EXPECT_EQ(SaveFile()["Coins"], kTop);
  EXPECT_EQ(SaveFile()["WinMatches"], kTop);
  EXPECT_EQ(SaveFile()["PlayMatches"], kTop);
}

TEST_F(BalanceLimitsTest, AWinAtTheTopOfTheWinCountKeepsItThere) {
  StartAtTheTop();
  // Nothing scored on either side: a tie, which the player wins.
  screen().scoringPanel->GetComponent<game::ScoreReveal>()->SetEnabled(false);
  game::ButtonScript::Instance->StartCoroutine(sheet().Comparing());
  Advance(14);
  ASSERT_TRUE(Shown("Congratulations"));
  EXPECT_EQ(SaveFile()["WinMatches"], kTop);
}

}  // namespace
