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

namespace {

// The amount a video pays is the contest's total times the zone under the
// arrow at the tap, counted from the second the reward buttons switch on
// (the arrow has swept since the panel opened, a second earlier).
TEST_F(GamePlayTest, TheVideoPaysTheTotalTimesTheZoneUnderTheArrowAtTheTap) {
  struct Case {
    float tapAfter;  // seconds after the buttons switch on
    int multiplier;  // the zone the arrow is over then
  };
  const Case cases[] = {{0, 6}, {0.2f, 6}, {0.6f, 5}, {0.8f, 4}, {0.95f, 3}, {1.4f, 2}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.tapAfter);
    OpenGamePlayWithAdverts(game::ContestMode);
    ASSERT_TRUE(Tap("Category_hair"));
    TapItem(Cat(C::hair), 1);
    PlayContestToTheReward();
    const int32_t base = reward().levelEndEarnScore;
    ASSERT_GT(base, 0);
    const int32_t coins = data().Coins;
    Advance(k.tapAfter);
    ASSERT_TRUE(Tap("LevelCompletePanel/VideoButton"));
    EXPECT_EQ(reward().multipulCoinsTxt->text, std::to_string(base * k.multiplier));
    WatchAdvert();
    Advance(0.5f);
    EXPECT_EQ(data().Coins, coins + base * k.multiplier);
    EXPECT_EQ(reward().multipulCoinsTxt->text, std::to_string(base * k.multiplier));  // stopped
  }
}

}  // namespace

namespace {

// However an item is unlocked from its popup, the popups go and a buy
// afterwards takes nothing.
TEST_F(GamePlayTest, EveryUnlockPathHidesThePopupsAndABuyAfterwardsTakesNothing) {
  enum Way { buy, video };
  struct Case {
    const char* popup;
    const char* lock;  // "coins", "gems" or "video": the item's first lock kind
    Way way;
    int coinsSpent, gemsSpent;  // in units of the item's price
  };
  const Case cases[] = {
      {"ItemUnlockWithCoinOrVideoPopup", "coins", buy, 1, 0},
      {"ItemUnlockWithCoinOrVideoPopup", "coins", video, 0, 0},
      {"ItemUnlockWithGemsOrVideoPopup", "gems", buy, 0, 1},
      {"ItemUnlockWithGemsOrVideoPopup", "gems", video, 0, 0},
      {"ItemUnlockWithVideoPopup", "video", video, 0, 0},
  };
  const char* const popups[] = {"ItemUnlockWithCoinOrVideoPopup", "ItemUnlockWithGemsOrVideoPopup",
                                "ItemUnlockWithVideoPopup", "ItemUnlockFromDailyRewardPopup"};
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.popup) + (k.way == buy ? " buy" : " video"));
    OpenGamePlayWithAdverts(game::ContestMode);
    data().Gems = 500;
    data().Coins = 5000;
    const std::string lock = k.lock;
    int category = -1, index = -1;
    for (int c = 1; c < game::kCategoryCount && index < 0; ++c) {
      index = FindItem(c, [&](const game::ItemInfo& i, int) {
        return i.isLocked && (lock == "video"   ? i.videoLock
                              : lock == "coins" ? !i.videoLock && i.coinLock
                                                : !i.videoLock && !i.coinLock && i.gemsLock);
      });
      category = c;
    }
    ASSERT_GE(index, 0);
    const game::ItemInfo& item = Item(category, index);
    const int32_t coinPrice = item.requiredCoins, gemPrice = item.requiredGems;
    ASSERT_TRUE(Tap("Category_" + std::string(game::kCategoryNames[category])));
    TapItem(category, index);
    ASSERT_TRUE(Shown(k.popup));
    ASSERT_TRUE(Tap(std::string(k.popup) + (k.way == buy ? "/BuyButton" : "/VideoButton")));
    if (k.way == video) WatchAdvert();
    for (const char* popup : popups) EXPECT_FALSE(Shown(popup)) << popup;
    EXPECT_FALSE(SaveFile()["DressUpElements"][game::kCategoryNames[category]][index]);
    const int32_t coins = 5000 - k.coinsSpent * coinPrice, gems = 500 - k.gemsSpent * gemPrice;
    EXPECT_EQ(data().Coins, coins);
    EXPECT_EQ(data().Gems, gems);
    // A buy button reached again (a second tap, a popup left open) takes nothing.
    dress().ItemsUnlockWithCoins(game::DressUp::WithCoins);
    dress().ItemsUnlockWithCoins(game::DressUp::WithGems);
    EXPECT_EQ(data().Coins, coins);
    EXPECT_EQ(data().Gems, gems);
    EXPECT_EQ(SaveFile()["Gems"], gems);
  }
}

}  // namespace
