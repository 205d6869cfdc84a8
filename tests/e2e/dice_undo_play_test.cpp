// The dice, undo and redo played through the app and its script driver in
// both modes, then a contest entered with the look the dice gave.
#include <gtest/gtest.h>

#include <string>

#include "game/contest/scoring_and_comparing.h"
#include "game/dressup/doll_history.h"
#include "game/dressup/dress_up.h"
#include "tests/support/app_fixture.h"

namespace {

using C = game::DressUpSelectedItem;

class DiceUndoPlayTest : public testing_support::AppScriptTest {
 protected:
  DiceUndoPlayTest() : AppScriptTest(5) {}
  static bool Worn(C category) {
    return game::DressUp::Instance->SlotObject(static_cast<int>(category))->activeSelf();
  }
  static int FlagCount() {
    int n = 0;
    for (int cat = 0; cat < 17; ++cat) n += *game::ScoringAndComparing::Instance->PlayerFlag(cat);
    return n;
  }
};

TEST_F(DiceUndoPlayTest, DiceThenUndoRedoThenAContest) {
  ASSERT_EQ(Play("wait 5.3\ntap ContestModeButton\nwait 5.3\n"
                 "expect DiceButton shown\nexpect UndoButton shown\nexpect RedoButton shown\n"),
            "");
  EXPECT_FALSE(game::DollHistory::Instance->CanUndo());
  ASSERT_EQ(Play("tap DiceButton\nwait 0.5\n"), "");
  const bool shirt = Worn(C::shirt);
  EXPECT_NE(shirt, Worn(C::frock));
  const int dicedFlags = FlagCount();
  EXPECT_GE(dicedFlags, 5);  // skin, eyes, mouth, hair and a garment at least
  ASSERT_EQ(Play("tap UndoButton\nwait 0.5\n"), "");
  EXPECT_EQ(FlagCount(), 0);
  EXPECT_FALSE(Worn(C::shirt));
  EXPECT_TRUE(game::DollHistory::Instance->CanRedo());
  ASSERT_EQ(Play("tap RedoButton\nwait 0.5\n"), "");
  EXPECT_EQ(FlagCount(), dicedFlags);
  EXPECT_EQ(Worn(C::shirt), shirt);

  ASSERT_EQ(Play("tap DoneButton\ntap SubmitButton\nwait 3.1\nexpect ScoringPanel shown\n"
                 "wait 13.5\nexpect LevelCompletePanel shown\n"),
            "");
  const auto& sheet = *game::ScoringAndComparing::Instance;
  EXPECT_GE(sheet.playerTotalScore, 30);  // four of make-up (24) and one of dressing (6)
  ASSERT_EQ(Play("expect-text PlayerScoreText " + std::to_string(sheet.playerTotalScore) + "\n"),
            "");
}

TEST_F(DiceUndoPlayTest, DesignModeHasTheButtonsToo) {
  ASSERT_EQ(Play("wait 5.3\ntap DesignModeButton\nwait 5.3\n"), "");
  EXPECT_FALSE(game::DollHistory::Instance->CanUndo());  // opening the screen is no step
  ASSERT_EQ(Play("tap DiceButton\nwait 0.5\ntap UndoButton\nwait 0.5\ntap RedoButton\nwait 0.5\n"),
            "");
  EXPECT_TRUE(game::DollHistory::Instance->CanUndo());
  EXPECT_FALSE(game::DollHistory::Instance->CanRedo());
}

}  // namespace
