#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/contest/reward_script.h"
#include "game/economy/gem_purchases.h"

namespace game {

// What the shop's kinds of pack are.
enum class ShopSelectedItem : int32_t { coin = 0, gems = 1 };

// One pack of the shop: coins bought with gems, or gems bought with real
// money through the store (GemPurchases), under the store's name `product`.
class ShopItemInfo : public engine::Component {
 public:
  engine::Ref<engine::ui::Button> itemBtn;
  bool GetCoins = false;
  bool GetGems = false;
  int32_t rewardCoins = 0;
  int32_t requiredGems = 0;
  int32_t rewardGems = 0;
  int32_t realPrice = 0;  // the table's price; the store's own is the one shown
  std::string product;
};

// The main menu's shop: the two scrollers of packs and their confirmation
// popups. Coins are paid and gems taken in one save, and the coin counter
// then counts the coins up on the screen.
class Shop : public engine::Component {
 public:
  enum class RewardType : int32_t { none = 0, selectionItem = 1 };
  static inline engine::Ref<Shop> Instance;

  ShopSelectedItem selectedItem = ShopSelectedItem::coin;
  engine::Ref<RewardScript> reward;     // the menu's wallet labels and coin counter
  engine::Ref<GemPurchases> purchases;  // buys the gem packs
  engine::Ref<engine::GameObject> coinScroller, gemsScroller;
  engine::Ref<engine::GameObject> getCoinsWithGemsPopup;      // "GetCoinWihGems"
  engine::Ref<engine::GameObject> getGemsWithRealPricePopup;  // "GetGemsWihRealPrice"
  engine::Ref<engine::GameObject> gemsNotEnoughPopup;         // "GemsNotEnoughPopup"
  engine::Ref<engine::ui::Text> gemsTxtGetCoinsPopup, coinTxtGetCoinsPopup;
  engine::Ref<engine::ui::Text> realPriceTxtGetGemsPopup, gemsTxtGetGemsPopup;
  std::vector<engine::Ref<ShopItemInfo>> coinList, gemsList;
  engine::Ref<ShopItemInfo> tempItem;
  int32_t selectedIndex = 0;
  RewardType rewardType = RewardType::none;

  void Awake() override { Instance = this; }
  void Start() override;

  void SelectItem(int index);
  // The confirm buttons: CoinPack buys the coin pack shown, GemPack buys the
  // gem pack through the store, behind the grown-up check.
  enum PackKind : int { CoinPack = 0, GemPack = 1 };
  void GetReward(int index);
  void CoinUnlockItem(std::vector<engine::Ref<ShopItemInfo>>& L, int index);
  // Hides the popup of that name, compared exactly.
  void disablePopup(engine::GameObject& popup);

 private:
  void SetInitialValues();
  void SetupItemData(std::vector<engine::Ref<ShopItemInfo>>& list);
  void CheckSelectedItem(std::vector<engine::Ref<ShopItemInfo>>& list);
  std::vector<engine::Ref<ShopItemInfo>>& CurrentList();
  // The pack last tapped, or nullptr when the index is not in the list.
  ShopItemInfo* Selected(std::vector<engine::Ref<ShopItemInfo>>& list);
  void RefreshLabels();
};

}  // namespace game
