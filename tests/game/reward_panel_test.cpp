// The contest's reward panel pays once, whichever of its buttons comes first.
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ads/ads_manager.h"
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

namespace {

bool SwitchedOn(engine::Engine& engine, const char* button) {
  auto found = engine.FindAll(std::string("LevelCompletePanel/") + button, true);
  return !found.empty() && found[0]->GetComponent<engine::ui::Button>()->enabled();
}

// The reward buttons wait until the child has seen the panel for a second:
// a second spent under an advert does not count.
TEST_F(GamePlayTest, TheRewardButtonsWaitForASecondOfThePanelSeen) {
  OpenGamePlayWithAdverts(game::ContestMode);
  ASSERT_TRUE(Tap("DoneButton"));
  ASSERT_TRUE(Tap("SubmitButton"));
  Advance(3);
  // A rewarded video over the scoring (no interstitial comes in a contest),
  // left up until the reward panel is there.
  game::AdsManager::Instance->Show_Ad_Reward(nullptr);
  Frames(2);
  ASSERT_EQ(eng().FindAll("RewardedAdvert").size(), 1u);
  for (int frame = 0; frame < 60 * 30 && !Shown("LevelCompletePanel"); ++frame) Frames(1);
  ASSERT_TRUE(Shown("LevelCompletePanel"));
  Advance(2.5f);
  EXPECT_EQ(reward().levelEndEarnScore, sheet().playerTotalScore);  // the total is there
  EXPECT_FALSE(SwitchedOn(eng(), "NoThanksButton"));
  EXPECT_FALSE(SwitchedOn(eng(), "VideoButton"));
  ASSERT_TRUE(Tap("AdvertCloseButton"));
  Advance(0.6f);
  EXPECT_FALSE(SwitchedOn(eng(), "NoThanksButton"));  // faded: she sees it is not yet
  Advance(0.5f);
  EXPECT_TRUE(SwitchedOn(eng(), "NoThanksButton"));
  EXPECT_TRUE(SwitchedOn(eng(), "VideoButton"));
  const int32_t coins = data().Coins;
  ASSERT_TRUE(Tap("NoThanksButton"));
  Advance(1);
  EXPECT_EQ(data().Coins, coins + sheet().playerTotalScore);
}

// Confetti for a win only, drawn under the panel's words; a loss shows what
// to add next time, with its picture.
TEST_F(GamePlayTest, ConfettiOnlyForAWinAndALossShowsTheTip) {
  struct Case {
    const char* name;
    std::vector<int> worn;  // categories dressed with their item 1
    bool won;
  };
  const Case cases[] = {
      {"nothing worn: a loss", {}, false},
      {"all but the frock: a win",
       {Cat(C::skin), Cat(C::blushon), Cat(C::eyes), Cat(C::mouth), Cat(C::hair), Cat(C::shirt),
        Cat(C::pant), Cat(C::coat), Cat(C::socks), Cat(C::shoes), Cat(C::bag), Cat(C::glasses),
        Cat(C::hairband), Cat(C::puppet), Cat(C::wings), Cat(C::tail)},
       true}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    OpenGamePlay(game::ContestMode);
    for (int category : k.worn) {
      dress().SelectedCatagory(category);
      TapItem(category, 1);
    }
    PlayContestToTheReward();
    ASSERT_EQ(sheet().playerTotalScore >= sheet().oppo_TotalScore, k.won)
        << sheet().playerTotalScore << " to " << sheet().oppo_TotalScore;
    EXPECT_EQ(Shown("LevelCompletePanel/LastParticle"), k.won);
    EXPECT_EQ(Shown("TryAgainText/TipText"), !k.won);
    if (!k.won) {
      EXPECT_EQ(eng().FindAll("TipText/Text").at(0)->GetComponent<engine::ui::Text>()->text,
                "Add a dress for +6!");
      EXPECT_FALSE(
          eng().FindAll("TipText/Icon").at(0)->GetComponent<engine::ui::Image>()->sprite.empty());
    }
    // Nothing with words is drawn before (under) the confetti.
    engine::GameObject& panel = *eng().FindAll("LevelCompletePanel", true).at(0);
    for (size_t i = 0; i < panel.childCount(); ++i) {
      engine::GameObject& child = *panel.child(i);
      if (child.name() == "LastParticle") break;
      EXPECT_TRUE(child.GetComponentsInChildren<engine::ui::Text>(true).empty()) << child.name();
    }
  }
}

}  // namespace
