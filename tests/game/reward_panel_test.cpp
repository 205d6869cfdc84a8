// The contest's reward panel pays once, whichever of its buttons comes first.
#include <gtest/gtest.h>

#include "tests/game/gameplay_fixture.h"

namespace {

TEST_F(GamePlayTest, TakingThePlainRewardDisablesTheVideoButtonSoThePanelPaysOnce) {
  OpenGamePlay(game::ContestMode);
  reward().levelEndEarnScore = 40;
  engine::Show(screen().levelCompletePanel, true);
  Advance(1);
  ASSERT_TRUE(Tap("LevelCompletePanel/NoThanksButton"));
  ASSERT_TRUE(Tap("LevelCompletePanel/VideoButton"));  // a child's second tap
  Advance(1);
  EXPECT_EQ(data().Coins, 340);
  EXPECT_FALSE(Shown("VideoNotAvailablePopup"));  // the tap went nowhere
  EXPECT_EQ(reward().rewardType, game::RewardScript::RewardType::none);
}

}  // namespace
