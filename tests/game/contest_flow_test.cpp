/*
 * Drives the GamePlay screen by taps and simulated time, then checks what is shown, the live data
 * and the save file. The contest test passes through every stage in order, each Advance carrying
 * it to the next, so changing one wait shifts all the checks after it. The others enter at a
 * single point: a tie, design mode, the flip button or the notice for a missing video.
 */
#include <string>

#include "game/contest/score_reveal.h"
#include "tests/game/gameplay_fixture.h"

namespace {

// A whole contest on the real screen, by taps: submit, versus, scoring,
// verdict, reward, and back to the main menu.
TEST_F(GamePlayTest, ContestCountsOneMatchPaysTheTotalAndReturnsToTheMenu) {
  OpenGamePlay(game::ContestMode);
  TapItem(static_cast<int>(game::DressUpSelectedItem::skin), 1);  // something to score
  EXPECT_FALSE(Shown("ArchiveButton"));                           // contest mode
  ASSERT_TRUE(Tap("DoneButton"));
  EXPECT_TRUE(Shown("SubmitPopup"));
  EXPECT_FALSE(Shown("AllScrollers"));
  ASSERT_TRUE(Tap("SubmitButton"));
  Advance(0.2f);
  EXPECT_TRUE(Shown("VsPanel"));
  Advance(2.5f);
  EXPECT_TRUE(Shown("ScoringPanel"));
  EXPECT_EQ(SaveFile()["PlayMatches"], 1);
  EXPECT_FALSE(SaveFile()["OpponentName"].get<std::string>().empty());
  Advance(14.2f);  // the verdict at 13 s, the reward handed over 1 s later
  ASSERT_TRUE(Shown("LevelCompletePanel"));
  const int player = sheet().playerTotalScore, opponent = sheet().oppo_TotalScore;
  // The totals depend on the opponent drawn, so the verdict is worked out from them instead of
  // being fixed; equal totals count as a win.
  const bool won = player >= opponent;
  EXPECT_EQ(SaveFile()["WinMatches"], won ? 1 : 0);
  EXPECT_EQ(Shown("Congratulations"), won);
  EXPECT_EQ(Shown("TryAgainText"), !won);
  EXPECT_EQ(reward().levelEndEarnScore, player);
  EXPECT_EQ(dress().playerScoreTxt->text, std::to_string(player));

  Advance(2.5f);  // the arrow sweeps: the multiplied amount follows its zones
  ASSERT_GT(player, 0);
  // Even the lowest zone doubles the total, so once the arrow has crossed one the amount is above
  // a positive player total.
  EXPECT_GT(reward().multipliedForTests(), player);
  ASSERT_TRUE(Tap("NoThanksButton"));
  Advance(1.0f);
  // Declining pays the plain total on top of the 300 coins at the start, not the multiplied
  // amount.
  EXPECT_EQ(data().Coins, 300 + player);
  Advance(3.6f);
  EXPECT_EQ(eng().activeScene()->name, "Loading");
  Advance(5.2f);
  EXPECT_EQ(eng().activeScene()->name, "MainMenu");
  // Read again after the return to the menu, to show that leaving neither counts the match twice
  // nor pays twice.
  nlohmann::json file = SaveFile();
  EXPECT_EQ(file["PlayMatches"], 1);
  EXPECT_EQ(file["Coins"], 300 + player);
}

TEST_F(GamePlayTest, TiedTotalsAreAWinForThePlayer) {
  OpenGamePlay(game::ContestMode);
  // Nothing scored on either side: 0 against 0.
  screen().scoringPanel->GetComponent<game::ScoreReveal>()->SetEnabled(false);
  // Starts the verdict directly, without the submit and versus steps before it.
  game::ButtonScript::Instance->StartCoroutine(sheet().Comparing());
  Advance(14);
  EXPECT_EQ(sheet().playerTotalScore, sheet().oppo_TotalScore);
  EXPECT_EQ(SaveFile()["WinMatches"], 1);
  EXPECT_TRUE(Shown("Congratulations"));
}

TEST_F(GamePlayTest, DesignModeShowsTheArchiveButtonAndThePicturePanel) {
  OpenGamePlay(game::DesignMode);
  EXPECT_TRUE(Shown("ArchiveButton"));
  ASSERT_TRUE(Tap("DoneButton"));
  EXPECT_TRUE(Shown("PicturePanel"));
  EXPECT_FALSE(Shown("SubmitPopup"));
  ASSERT_TRUE(Tap("PicturePanel/CloseButton"));
  EXPECT_TRUE(Shown("AllScrollers"));
  EXPECT_TRUE(Shown("CoinsBar"));
}

TEST_F(GamePlayTest, FlippingTwiceFacesTheDollBackAndSavesEachTime) {
  OpenGamePlay(game::DesignMode);
  ASSERT_TRUE(Tap("FlipButton"));
  Frames(2);
  // Only the sign of x changes: the size stays 0.55, so the doll is mirrored and not resized.
  EXPECT_FLOAT_EQ(screen().character->localScale.x, -0.55f);
  EXPECT_TRUE(record().isCharacterFlip);
  ASSERT_TRUE(Tap("FlipButton"));
  Frames(2);
  EXPECT_FLOAT_EQ(screen().character->localScale.x, 0.55f);
  EXPECT_FALSE(record().isCharacterFlip);
}

TEST_F(GamePlayTest, NoVideoNoticeShowsForTwoSecondsOfRealTime) {
  OpenGamePlay(game::ContestMode);
  reward().GetVideoReward(game::RewardScript::RewardType::coins);
  EXPECT_TRUE(Shown("VideoNotAvailablePopup"));
  // Stops game time. A notice that waited in game time would now stay up for good.
  eng().clock().timeScale = 0;
  // Still up after 2.1 s and gone by 2.3 s, so the two checks bracket the moment it closes.
  Advance(2.1f);
  EXPECT_TRUE(Shown("VideoNotAvailablePopup"));
  Advance(0.2f);
  EXPECT_FALSE(Shown("VideoNotAvailablePopup"));
  EXPECT_EQ(reward().rewardType, game::RewardScript::RewardType::coins);  // nothing paid
}

}  // namespace
