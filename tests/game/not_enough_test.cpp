// The "not enough" notices of the dressing screen lead to the shop over the
// screen, and back to the item that was tapped.
#include <string>

#include "engine/ui/text.h"
#include "tests/game/gameplay_fixture.h"

namespace {

class NotEnoughTest : public GamePlayTest {
 protected:
  // Taps the first item whose first lock is coins (or gems) and returns its price.
  int32_t TapLockedItem(bool gems) {
    for (int c = 0; c < game::kCategoryCount; ++c) {
      int index = FindItem(c, [&](const game::ItemInfo& i, int) {
        return i.isLocked && !i.videoLock && (gems ? !i.coinLock && i.gemsLock : i.coinLock);
      });
      if (index < 0) continue;
      category = c;
      item = index;
      dress().SelectedCatagory(c);
      TapItem(c, index);
      return gems ? Item(c, index).requiredGems : Item(c, index).requiredCoins;
    }
    ADD_FAILURE() << "no such item";
    return 0;
  }
  std::string Text(const std::string& path) {
    return eng().FindAll(path).at(0)->GetComponent<engine::ui::Text>()->text;
  }
  int category = -1, item = -1;
};

TEST_F(NotEnoughTest, NotEnoughCoinsLeadsToTheShopAndBackToTheItem) {
  OpenGamePlay(game::ContestMode);
  const int32_t price = TapLockedItem(false);
  data().Coins = price - 1;
  data().Gems = 10;
  game::Tarvin_SaveLoad::Instance->SaveProgress(false);  // the shop reads the save
  ASSERT_TRUE(Tap("ItemUnlockWithCoinOrVideoPopup/BuyButton"));
  ASSERT_TRUE(Shown("CoinNotEnoughPopup"));
  // OK closes the notice and nothing else opens.
  ASSERT_TRUE(Tap("CoinNotEnoughPopup/OkButton"));
  EXPECT_FALSE(Shown("CoinNotEnoughPopup"));
  EXPECT_FALSE(Shown("ShopPanel"));
  EXPECT_FALSE(Shown("ItemUnlockWithCoinOrVideoPopup"));

  TapItem(category, item);
  ASSERT_TRUE(Tap("ItemUnlockWithCoinOrVideoPopup/BuyButton"));
  ASSERT_TRUE(Tap("CoinNotEnoughPopup/GoToShopButton"));
  EXPECT_FALSE(Shown("CoinNotEnoughPopup"));
  ASSERT_TRUE(Shown("ShopPanel"));
  EXPECT_EQ(eng().activeScene()->name, "GamePlay");  // over the screen, the look kept
  ASSERT_TRUE(Tap("CoinPack0"));
  ASSERT_TRUE(Tap("GetCoinWihGems/ConfirmButton"));
  EXPECT_EQ(data().Coins, price - 1 + 500);
  ASSERT_TRUE(Tap("ShopPanel/CloseButton"));
  EXPECT_FALSE(Shown("ShopPanel"));
  // Back at the item's popup, with its own price.
  ASSERT_TRUE(Shown("ItemUnlockWithCoinOrVideoPopup"));
  EXPECT_EQ(Text("ItemUnlockWithCoinOrVideoPopup/PriceText"), std::to_string(price));
  ASSERT_TRUE(Tap("ItemUnlockWithCoinOrVideoPopup/BuyButton"));
  EXPECT_EQ(data().Coins, 499);
  EXPECT_FALSE(SaveFile()["DressUpElements"][game::kCategoryNames[category]][item]);
}

TEST_F(NotEnoughTest, NotEnoughGemsLeadsToTheShopAndBackToTheItem) {
  OpenGamePlay(game::ContestMode);
  const int32_t price = TapLockedItem(true);
  data().Gems = 0;
  ASSERT_TRUE(Tap("ItemUnlockWithGemsOrVideoPopup/BuyButton"));
  ASSERT_TRUE(Shown("GemsNotEnoughPopup"));
  EXPECT_TRUE(Shown("GemsNotEnoughPopup/OkButton"));
  ASSERT_TRUE(Tap("GemsNotEnoughPopup/GoToShopButton"));
  ASSERT_TRUE(Shown("ShopPanel"));
  EXPECT_TRUE(Shown("GemPack0"));  // gems come from here
  ASSERT_TRUE(Tap("ShopPanel/CloseButton"));
  ASSERT_TRUE(Shown("ItemUnlockWithGemsOrVideoPopup"));
  EXPECT_EQ(Text("ItemUnlockWithGemsOrVideoPopup/PriceText"), std::to_string(price));
}

}  // namespace
