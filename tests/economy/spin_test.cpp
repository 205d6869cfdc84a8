// The spin machine on the real main menu, started by rewarded adverts of the
// stand-in network.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "game/contest/reward_script.h"
#include "game/economy/spin_reward.h"
#include "services/settings.h"
#include "tests/support/menu_fixture.h"

namespace {

class SpinTest : public MainMenuTest {
 protected:
  void OpenSpin(bool adverts = true) {
    ProfileDone();
    if (adverts)
      OpenMainMenuWithAdverts();
    else
      OpenMainMenu();
    ASSERT_TRUE(Tap("SpinButton"));
  }
  game::SpinReward& spin() { return Get<game::SpinReward>("SpinPanel/SpinReward"); }
  bool SpinEnabled() { return spin().spinBtn->enabled(); }
  int SavedCoins() { return SaveFile()["Coins"].get<int>(); }
  // Taps the spin button and watches the whole advert.
  void WatchVideo() {
    ASSERT_TRUE(Tap("SpinVideoButton"));
    Frames(1);
    Coarse(5.2f);
    ASSERT_TRUE(CloseAdvert());
  }
  // From the video's reward to the prize on the claim panel.
  void SpinToThePrize(int ball) {
    eng().random().FeedInts({ball});
    WatchVideo();
    Coarse(13.5f);  // 10.9 s of spin and drop, then the claim panel grows in
  }
};

TEST(SpinPrizes, TenBallsPayTenToOneHundredCoins) {
  for (int ball = 0; ball < 10; ++ball) {
    int32_t coins = -1;
    ASSERT_TRUE(game::SpinReward::PrizeOf(ball, coins));
    EXPECT_EQ(coins, 10 * (ball + 1));
  }
  for (int ball : {-1, 10, 11}) {
    int32_t coins = 7;
    EXPECT_FALSE(game::SpinReward::PrizeOf(ball, coins));
    EXPECT_EQ(coins, 7);
  }
}

TEST_F(SpinTest, EveryBallPaysItsPrizeOnce) {
  OpenSpin();
  int expected = 300;
  for (int ball = 0; ball < 10; ++ball) {
    SCOPED_TRACE(ball);
    SpinToThePrize(ball);
    EXPECT_EQ(spin().ballIndex, ball);
    EXPECT_EQ(TextOf("SpinRewardText"), std::to_string(10 * (ball + 1)));
    EXPECT_EQ(spin().rewardBall->sprite, spin().rewardBallsSprite[ball]);
    ASSERT_TRUE(Tap("SpinClaimButton"));
    EXPECT_FALSE(spin().claimBtn->enabled());
    spin().claimReward();  // a second claim of the same prize
    Coarse(1.5f);
    expected += 10 * (ball + 1);
    EXPECT_EQ(SavedCoins(), expected);
    EXPECT_EQ(TextOf("CoinsText"), std::to_string(expected));
    Coarse(0.6f);  // the next advert loads
  }
}

TEST_F(SpinTest, TheLabelsShowTheBalanceBeforeAndAfterTheCoinsLand) {
  OpenSpin();
  SpinToThePrize(3);
  ASSERT_TRUE(Tap("SpinClaimButton"));
  int frames = 0;
  while (SavedCoins() == 300 && frames++ < 120) Frames(1);
  EXPECT_EQ(SavedCoins(), 340);
  EXPECT_EQ(TextOf("CoinsText"), "300");
  Frames(1);
  EXPECT_EQ(TextOf("CoinsText"), "340");
}

TEST_F(SpinTest, NoWayOutWhileTheMachineSpins) {
  OpenSpin();
  EXPECT_TRUE(Shown("SpinPanel/CloseButton"));
  eng().random().FeedInts({0});
  WatchVideo();
  Coarse(2);
  EXPECT_FALSE(Shown("SpinPanel/CloseButton"));
  EXPECT_FALSE(SpinEnabled());
  EXPECT_NE(spin().spinMachine->localEulerAngles.z, 0.0f);
  Coarse(11.5f);
  EXPECT_FALSE(Shown("SpinPanel/CloseButton"));  // the prize waits for its claim
  ASSERT_TRUE(Tap("SpinClaimButton"));
  Coarse(1);
  EXPECT_TRUE(Shown("SpinPanel/CloseButton"));
  EXPECT_TRUE(SpinEnabled());
  ASSERT_TRUE(Tap("SpinPanel/CloseButton"));
  EXPECT_TRUE(Shown("Character"));
}

TEST_F(SpinTest, WithoutAVideoTheButtonSaysSoAndNothingMoves) {
  for (bool facade : {true, false}) {
    SCOPED_TRACE(facade);
    if (facade) services::Settings().ads.fill = services::Fill::NoFill;
    OpenSpin(facade);
    ASSERT_TRUE(Tap("SpinVideoButton"));
    EXPECT_TRUE(Shown("SpinNoVideoText"));
    Coarse(3);
    EXPECT_FALSE(Shown("SpinNoVideoText"));
    EXPECT_TRUE(SpinEnabled());
    EXPECT_EQ(spin().spinMachine->localEulerAngles.z, 0.0f);
    EXPECT_EQ(SavedCoins(), 300);
  }
}

TEST_F(SpinTest, APrizeNeedsTheCoinRewardAndAMachineNeedsBalls) {
  engine::LogCapture log;
  OpenSpin();
  game::RewardScript::Instance->rewardType = game::RewardScript::RewardType::none;
  spin().ballIndex = 5;
  spin().OnRewardedVideoComplete();
  EXPECT_EQ(spin().rewardCoins, 0);
  EXPECT_FALSE(spin().claimBtn->enabled());
  spin().rewardBallsSprite.clear();
  WatchVideo();
  Coarse(12);
  EXPECT_TRUE(log.Contains("no balls"));
  EXPECT_TRUE(SpinEnabled());
  EXPECT_TRUE(Shown("SpinPanel/CloseButton"));
  EXPECT_EQ(SavedCoins(), 300);
}

TEST_F(SpinTest, AVideoThatEndsAfterThePanelIsGoneCallsNothing) {
  OpenSpin();
  ASSERT_TRUE(Tap("SpinVideoButton"));
  Frames(1);
  eng().LoadSceneNow("Loading");  // the menu and its spin machine are gone
  Coarse(5.2f);
  ASSERT_TRUE(CloseAdvert());
  Coarse(1);
  EXPECT_EQ(eng().activeScene()->name, "Loading");
}

// From the video's end the prize is there within 4 s; a tap on the machine
// skips to it at once.
TEST_F(SpinTest, ThePrizeComesWithinFourSecondsAndATapSkipsToIt) {
  struct Case {
    const char* name;
    float skipAt;  // seconds after the video; < 0: no tap
    float claimAt;
  };
  const Case cases[] = {{"watched", -1, 4.0f}, {"skipped", 0.5f, 1.5f}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    OpenSpin();
    const int coins = SavedCoins();
    eng().random().FeedInts({4});
    WatchVideo();
    if (k.skipAt >= 0) {
      Advance(k.skipAt);
      ASSERT_TRUE(Tap("SpinSkipButton"));
      Advance(k.claimAt - k.skipAt);
    } else {
      Advance(2);
      EXPECT_TRUE(Shown("SpinSkipButton"));  // the whole machine takes the tap
      Advance(k.claimAt - 2);
    }
    EXPECT_FALSE(Shown("SpinSkipButton"));
    EXPECT_EQ(TextOf("SpinRewardText"), "50");
    ASSERT_TRUE(Tap("SpinClaimButton"));
    Coarse(1.5f);
    EXPECT_EQ(SavedCoins(), coins + 50);
    EXPECT_TRUE(Shown("SpinPanel/CloseButton"));
  }
}

// A video closed before its end gives no spin, and the panel says why.
TEST_F(SpinTest, AVideoClosedEarlySaysWhyThereIsNoSpin) {
  OpenSpin();
  ASSERT_TRUE(Tap("SpinVideoButton"));
  Frames(1);
  ASSERT_EQ(eng().FindAll("RewardedAdvert").size(), 1u);  // a video: closing early forgoes it
  Coarse(1);
  ASSERT_TRUE(CloseAdvert());
  EXPECT_TRUE(Shown("SpinNoRewardText"));
  EXPECT_TRUE(SpinEnabled());
  EXPECT_TRUE(Shown("SpinPanel/CloseButton"));
  Coarse(3);
  EXPECT_FALSE(Shown("SpinNoRewardText"));
  EXPECT_EQ(spin().spinMachine->localEulerAngles.z, 0.0f);
  EXPECT_EQ(SavedCoins(), 300);
}

}  // namespace
