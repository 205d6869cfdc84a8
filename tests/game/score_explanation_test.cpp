// The contest's score explained: its figures against the sheet after real
// contests, and the panel a child opens from the level-complete panel.
#include "game/contest/score_explanation.h"

#include <algorithm>
#include <string>
#include <vector>

#include "tests/game/gameplay_fixture.h"

namespace {

using C = game::DressUpSelectedItem;

constexpr int kTakeOff = -1;  // in an outfit: the take-off button instead of an item

class ScoreExplanationTest : public GamePlayTest {
 protected:
  // Dresses the doll by taps, enters the contest and waits for the verdict.
  void PlayContest(const std::vector<std::pair<C, int>>& outfit) {
    OpenGamePlay(game::ContestMode);
    for (auto [category, i] : outfit) {
      dress().SelectedCatagory(static_cast<int>(category));
      if (i == kTakeOff)
        ASSERT_TRUE(Tap("TakeOffButton"));
      else
        TapItem(static_cast<int>(category), i);
    }
    ASSERT_TRUE(Tap("DoneButton"));
    ASSERT_TRUE(Tap("SubmitButton"));
    Advance(17);
    ASSERT_TRUE(Shown("LevelCompletePanel"));
  }
};

TEST_F(ScoreExplanationTest, FiguresAreTheSheetsForATableOfOutfits) {
  struct Outfit {
    const char* name;
    std::vector<std::pair<C, int>> taps;
    std::vector<C> scored;
  };
  const Outfit outfits[] = {
      {"nothing", {}, {}},
      {"face",
       {{C::skin, 1}, {C::eyes, 1}, {C::mouth, 1}, {C::hair, 1}, {C::blushon, 1}},
       {C::skin, C::eyes, C::mouth, C::hair, C::blushon}},
      {"shirt then frock",
       {{C::shirt, 1}, {C::pant, 1}, {C::frock, 1}, {C::shoes, 1}},
       {C::frock, C::pant, C::shoes}},
      {"accessories",
       {{C::bag, 1}, {C::glasses, 1}, {C::wings, 1}, {C::tail, 1}, {C::coat, 1}},
       {C::bag, C::glasses, C::wings, C::tail, C::coat}},
      {"a coat taken off still counts",
       {{C::coat, 1}, {C::socks, 1}, {C::coat, kTakeOff}},
       {C::coat, C::socks}},
  };
  for (const Outfit& o : outfits) {
    SCOPED_TRACE(o.name);
    PlayContest(o.taps);
    const auto e = game::ExplainScore(sheet());
    const int32_t player[3] = {sheet().playerDressingScore, sheet().playerMakeUpScore,
                               sheet().playerAccessoriesScore};
    const int32_t opponent[3] = {sheet().oppo_DressingScore, sheet().oppo_MakeUpScore,
                                 sheet().oppo_AccessoriesScore};
    int32_t total = 0, opponentTotal = 0;
    for (int g = 0; g < 3; ++g) {
      EXPECT_EQ(e[g].playerPoints, player[g]) << g;
      EXPECT_EQ(e[g].opponentPoints, opponent[g]) << g;
      total += e[g].playerPoints;
      opponentTotal += e[g].opponentPoints;
      const auto scoredHere = std::count_if(e[g].categories.begin(), e[g].categories.end(),
                                            [](const game::CategoryScore& c) { return c.scored; });
      for (const game::CategoryScore& c : e[g].categories) {
        const bool expected =
            std::find(o.scored.begin(), o.scored.end(), c.category) != o.scored.end();
        EXPECT_EQ(c.scored, expected) << game::kCategoryNames[static_cast<int>(c.category)];
        // An empty category is worth what one more in its group gives.
        const int32_t n = static_cast<int32_t>(scoredHere);
        EXPECT_EQ(c.gain,
                  c.scored ? 0 : game::GroupPercentage(n + 1, 17) - game::GroupPercentage(n, 17));
      }
    }
    EXPECT_EQ(total, sheet().playerTotalScore);
    EXPECT_EQ(opponentTotal, sheet().oppo_TotalScore);
    // A frock and a shirt are one garment in the list: 6 dressing entries become 5.
    EXPECT_EQ(e[0].categories.size(), 5u);
    EXPECT_EQ(e[1].categories.size(), 5u);
    EXPECT_EQ(e[2].categories.size(), 6u);
  }
}

TEST_F(ScoreExplanationTest, TheWhyButtonOpensThePanelWithoutHoldingUpTheReward) {
  PlayContest({{C::shirt, 1}, {C::pant, 1}, {C::eyes, 1}});
  ASSERT_TRUE(Tap("WhyButton"));
  ASSERT_TRUE(Shown("ScoreExplainedPanel"));
  EXPECT_EQ(eng()
                .FindAll("ScoreExplainedPanel/Group0/PlayerPoints")
                .at(0)
                ->GetComponent<engine::ui::Text>()
                ->text,
            "You: " + std::to_string(sheet().playerDressingScore));
  // Dressing lists shirt, trousers, coat, socks, shoes: the first two ticked.
  EXPECT_TRUE(Shown("ScoreExplainedPanel/Group0/Category0/Scored"));
  EXPECT_TRUE(Shown("ScoreExplainedPanel/Group0/Category1/Scored"));
  EXPECT_FALSE(Shown("ScoreExplainedPanel/Group0/Category2/Scored"));
  EXPECT_TRUE(Shown("ScoreExplainedPanel/Group0/Category2/Gain"));
  EXPECT_FALSE(Shown("ScoreExplainedPanel/Group0/Category5"));
  EXPECT_EQ(eng().FindAll("ScoreExplainedPanel/Tip").at(0)->GetComponent<engine::ui::Text>()->text,
            "Add a coat for +6!");
  // The reward was handed over while the panel was open.
  Advance(1);
  EXPECT_EQ(reward().levelEndEarnScore, sheet().playerTotalScore);
  ASSERT_TRUE(Tap("ScoreExplainedPanel/CloseButton"));
  EXPECT_FALSE(Shown("ScoreExplainedPanel"));
  ASSERT_TRUE(Tap("NoThanksButton"));
  Advance(1);
  EXPECT_EQ(data().Coins, 300 + sheet().playerTotalScore);
}

}  // namespace

namespace {

// Trousers are not offered over a frock: the tip and the list name only
// what can be worn with what is on.
TEST_F(ScoreExplanationTest, WithAFrockOnTheTipNeverAsksForTrousers) {
  PlayContest({{C::frock, 1}, {C::eyes, 1}});
  const auto e = game::ExplainScore(sheet());
  for (const game::CategoryScore& c : e[0].categories) EXPECT_NE(c.category, C::pant);
  ASSERT_TRUE(Tap("WhyButton"));
  EXPECT_EQ(eng().FindAll("ScoreExplainedPanel/Tip").at(0)->GetComponent<engine::ui::Text>()->text,
            "Add a coat for +6!");
  // A shirt leaves room for trousers again.
  PlayContest({{C::shirt, 1}});
  ASSERT_TRUE(Tap("WhyButton"));
  EXPECT_EQ(eng().FindAll("ScoreExplainedPanel/Tip").at(0)->GetComponent<engine::ui::Text>()->text,
            "Add trousers for +6!");
}

}  // namespace
