// The shop on the real main menu: coin packs for gems, gem packs behind the
// grown-up check and the store, and the save file after each.
#include "game/economy/shop.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/platform/input.h"
#include "engine/ui/button.h"
#include "game/contest/reward_script.h"
#include "game/economy/coins_adder.h"
#include "game/grownups/grown_up_check.h"
#include "game/state/tarvin_save_load.h"
#include "tests/support/menu_fixture.h"

namespace {

// Buys packs by tapping through the main menu's shop and checks each outcome in the save file and
// on the labels. OpenShop fixes the gem balance before the shop button is tapped, while the coins
// stay at the 300 that the coin assertions build on. A coin pack goes from its popup straight to
// payment; a gem pack must pass the grown-up check and then the store sheet. The saved balances
// are read from the file, so a change made only in memory would not pass.
class ShopTest : public MainMenuTest {
 protected:
  void OpenShop(int gems) {
    ProfileDone();
    OpenMainMenu();
    data().Gems = gems;
    game::SaveGame();
    ASSERT_TRUE(Tap("ShopButton"));
  }
  game::Shop& shop() { return *game::Shop::Instance; }
  game::GrownUpCheck& check() { return *game::GrownUpCheck::Instance; }
  int SavedCoins() { return SaveFile()["Coins"].get<int>(); }
  int SavedGems() { return SaveFile()["Gems"].get<int>(); }
  // The field is tapped first so that it takes the typing, and one frame lets the injected event
  // be handled before the answer is confirmed.
  void Answer(const std::string& typed) {
    ASSERT_TRUE(Tap("GrownUpAnswerField"));
    platform().Inject(engine::platform::InputEvent::Typed(typed));
    Frames(1);
    ASSERT_TRUE(Tap("GrownUpConfirmButton"));
  }
};

// The edge where price equals balance: 10 - 10 leaves 0 gems, and 300 + 500 gives 800 coins.
TEST_F(ShopTest, ACoinPackBoughtWithExactlyEnoughGems) {
  OpenShop(10);
  ASSERT_TRUE(Tap("CoinPack0"));
  EXPECT_TRUE(Shown("GetCoinWihGems"));
  EXPECT_EQ(TextOf("GetCoinWihGems/GemAmountText"), "10");
  EXPECT_EQ(TextOf("GetCoinWihGems/CoinAmountText"), "500");
  ASSERT_TRUE(Tap("GetCoinWihGems/ConfirmButton"));
  EXPECT_FALSE(Shown("GetCoinWihGems"));
  // Both balances are in the save file at once; the label shows the coins
  // landing one frame later.
  EXPECT_EQ(SavedGems(), 0);
  EXPECT_EQ(SavedCoins(), 800);
  EXPECT_EQ(TextOf("GemsText"), "0");
  EXPECT_EQ(TextOf("CoinsText"), "300");
  Frames(1);
  EXPECT_EQ(TextOf("CoinsText"), "800");
  // A second later the totals must not have moved; coins paid again on landing would make 1300.
  Advance(1);
  EXPECT_EQ(SavedCoins(), 800);
  EXPECT_EQ(SavedGems(), 0);
}

TEST_F(ShopTest, OneGemTooFewBuysNothing) {
  OpenShop(9);
  ASSERT_TRUE(Tap("CoinPack0"));
  ASSERT_TRUE(Tap("GetCoinWihGems/ConfirmButton"));
  EXPECT_TRUE(Shown("GemsNotEnoughPopup"));
  EXPECT_TRUE(Shown("GetCoinWihGems"));
  Advance(0.5f);
  EXPECT_EQ(SavedGems(), 9);
  EXPECT_EQ(SavedCoins(), 300);
  EXPECT_EQ(TextOf("CoinsText"), "300");
  ASSERT_TRUE(Tap("GemsNotEnoughPopup/OkButton"));
  EXPECT_FALSE(Shown("GemsNotEnoughPopup"));
}

TEST_F(ShopTest, AGemPackNeedsTheGrownUpsAnswerBeforeTheStore) {
  OpenShop(0);
  ASSERT_TRUE(Tap("GemPack0"));
  EXPECT_EQ(TextOf("GetGemsWihRealPrice/PriceText"), "€0.99");
  EXPECT_EQ(TextOf("GetGemsWihRealPrice/GemAmountText"), "50");
  ASSERT_TRUE(Tap("GetGemsWihRealPrice/ConfirmButton"));
  ASSERT_TRUE(Shown("GrownUpCheckPanel"));
  // One more than the right answer is wrong whatever the question, so the panel must stay and the
  // store must not open.
  Answer(std::to_string(check().answer() + 1));
  EXPECT_TRUE(Shown("GrownUpCheckPanel"));
  EXPECT_FALSE(Shown("StoreSheet"));
  // The answer is read afresh, so this holds even if a wrong try brings a new question.
  Answer(std::to_string(check().answer()));
  EXPECT_FALSE(Shown("GrownUpCheckPanel"));
  EXPECT_FALSE(Shown("GetGemsWihRealPrice"));
  EXPECT_TRUE(Shown("StoreSheet"));
  ASSERT_TRUE(Tap("StoreBuyButton"));
  Advance(0.5f);
  EXPECT_EQ(SavedGems(), 50);
  EXPECT_EQ(TextOf("GemsText"), "50");
}

TEST_F(ShopTest, ACheckClosedGivesNothing) {
  OpenShop(0);
  ASSERT_TRUE(Tap("GemPack2"));
  ASSERT_TRUE(Tap("GetGemsWihRealPrice/ConfirmButton"));
  ASSERT_TRUE(Tap("GrownUpCheckPanel/CloseButton"));
  EXPECT_FALSE(Shown("GrownUpCheckPanel"));
  // Time passes before the balance is read, so that gems granted late would show up.
  Advance(0.5f);
  EXPECT_EQ(SavedGems(), 0);
}

TEST_F(ShopTest, ThePopupsSwitchAndCloseByTheirExactNames) {
  OpenShop(0);
  ASSERT_TRUE(Tap("CoinPack1"));
  Get<engine::ui::Button>("GemPack1").Click();  // as if the coin popup were not there
  EXPECT_FALSE(Shown("GetCoinWihGems"));
  EXPECT_TRUE(Shown("GetGemsWihRealPrice"));
  EXPECT_EQ(TextOf("GetGemsWihRealPrice/GemAmountText"), "150");
  // The name differs only in the case of its first letter, so a comparison that ignores case would
  // close the real popup here.
  engine::GameObject& lookalike = root().AddChild("getGemsWihRealPrice");
  shop().disablePopup(lookalike);
  EXPECT_TRUE(Shown("GetGemsWihRealPrice"));
  ASSERT_TRUE(Tap("GetGemsWihRealPrice/CloseButton"));
  EXPECT_FALSE(Shown("GetGemsWihRealPrice"));
}

TEST_F(ShopTest, NoCounterOrNoPackMeansNoPurchase) {
  engine::LogCapture log;
  OpenShop(50);
  ASSERT_TRUE(Tap("CoinPack2"));
  game::RewardScript::Instance->coinsAdder = nullptr;
  ASSERT_TRUE(Tap("GetCoinWihGems/ConfirmButton"));
  EXPECT_TRUE(log.Contains("no coin counter"));
  // One past the packs 0 to 2, then one below them, then a kind that is neither coins nor gems:
  // each call must leave both balances alone.
  shop().selectedIndex = 3;
  shop().GetReward(game::Shop::GemPack);
  shop().selectedIndex = -1;
  shop().GetReward(game::Shop::CoinPack);
  shop().GetReward(5);
  Advance(0.5f);
  EXPECT_EQ(SavedGems(), 50);
  EXPECT_EQ(SavedCoins(), 300);
}

}  // namespace
