/*
 * Runs the shop's two pack lists, their confirmation popups and the trade of gems for coins. A tap
 * on a pack records its kind and index and opens the matching popup; the confirm button then calls
 * GetReward, which finds the pack again from those two fields. Gem packs are handed to
 * GemPurchases, while coin packs are settled here in the saved game. The lists must keep their
 * order once the buttons are bound, because each listener holds a fixed index.
 */
#include "game/economy/shop.h"

#include <string>

#include "engine/core/log.h"
#include "game/content/language.h"
#include "game/contest/reward_script.h"
#include "game/economy/coins_adder.h"
#include "game/economy/gem_purchases.h"
#include "game/state/saturating.h"
#include "game/state/save_data.h"
#include "game/state/tarvin_save_load.h"

namespace game {

using engine::GameObject;
using engine::Ref;

void Shop::Start() {
  ReloadGame();
  SetInitialValues();
}

// Meant to run once: it appends to the lists without clearing them, so a second call would double
// the packs and their listeners.
void Shop::SetInitialValues() {
  if (GameObject* scroller = coinScroller.get()) {
    for (ShopItemInfo* pack : scroller->GetComponentsInChildren<ShopItemInfo>())
      coinList.emplace_back(pack);
    SetupItemData(coinList);
  }
  if (GameObject* scroller = gemsScroller.get()) {
    for (ShopItemInfo* pack : scroller->GetComponentsInChildren<ShopItemInfo>())
      gemsList.emplace_back(pack);
    SetupItemData(gemsList);
  }
  SaveGame();
}

void Shop::SetupItemData(std::vector<Ref<ShopItemInfo>>& list) {
  Ref<Shop> self(this);
  for (size_t i = 0; i < list.size(); ++i) {
    ShopItemInfo* pack = list[i].get();
    // A pack without a button is skipped but keeps its place in the list, so the indexes of the
    // others still fit.
    if (!pack || !pack->itemBtn) continue;
    Ref<ShopItemInfo> packRef(pack);
    const int index = static_cast<int>(i);
    pack->itemBtn->AddListener([self, packRef, index] {
      Shop* shop = self.get();
      ShopItemInfo* p = packRef.get();
      if (!shop || !p) return;
      if (p->GetCoins) {
        engine::Log("coins");
        shop->selectedItem = ShopSelectedItem::coin;
      } else if (p->GetGems) {
        engine::Log("Gems");
        shop->selectedItem = ShopSelectedItem::gems;
      }
      // Kind and index are both set before SelectItem, because CurrentList chooses the list by the
      // kind and Selected reads the index.
      shop->selectedIndex = index;
      shop->SelectItem(index);
    });
  }
}

std::vector<Ref<ShopItemInfo>>& Shop::CurrentList() {
  return selectedItem == ShopSelectedItem::gems ? gemsList : coinList;
}

ShopItemInfo* Shop::Selected(std::vector<Ref<ShopItemInfo>>& list) {
  if (selectedIndex < 0 || selectedIndex >= static_cast<int>(list.size())) {
    engine::Log("Shop: no pack " + std::to_string(selectedIndex));
    return nullptr;
  }
  return list[selectedIndex].get();
}

// The argument is unused; the choice comes from selectedItem and selectedIndex, which the caller
// must have set.
void Shop::SelectItem(int /*index*/) {
  CheckSelectedItem(CurrentList());
}

// Opens one confirmation popup and hides the other, so the confirm button on show belongs to the
// pack last tapped.
void Shop::CheckSelectedItem(std::vector<Ref<ShopItemInfo>>& list) {
  rewardType = RewardType::selectionItem;
  ShopItemInfo* pack = Selected(list);
  if (!pack) return;
  if (selectedItem == ShopSelectedItem::gems) {
    if (realPriceTxtGetGemsPopup) ShowWords(*realPriceTxtGetGemsPopup, PriceText(pack->product));
    if (gemsTxtGetGemsPopup) gemsTxtGetGemsPopup->text = std::to_string(pack->rewardGems);
    Show(getCoinsWithGemsPopup, false);
    Show(getGemsWithRealPricePopup, true);
  } else if (selectedItem == ShopSelectedItem::coin) {
    if (gemsTxtGetCoinsPopup) gemsTxtGetCoinsPopup->text = std::to_string(pack->requiredGems);
    if (coinTxtGetCoinsPopup) coinTxtGetCoinsPopup->text = std::to_string(pack->rewardCoins);
    Show(getCoinsWithGemsPopup, true);
    Show(getGemsWithRealPricePopup, false);
  }
}

void Shop::GetReward(int index) {
  CoinUnlockItem(CurrentList(), index);
}

// `index` is a PackKind naming which confirm button was pressed, not a place in the list; the pack
// itself comes from selectedIndex.
void Shop::CoinUnlockItem(std::vector<Ref<ShopItemInfo>>& L, int index) {
  SaveData* data = SaveData::Instance.get();
  ShopItemInfo* pack = Selected(L);
  RewardScript* wallet = reward.get();
  if (data && pack && index == GemPack) {
    if (GemPurchases* store = purchases.get()) {
      Show(getGemsWithRealPricePopup, false);
      // The store answers later, and GemPurchases then adds the gems and updates the gem label
      // itself.
      store->Buy(pack->product);
    } else {
      engine::Log("Shop: no store in this scene; nothing is bought");
    }
  } else if (data && pack && index == CoinPack) {
    WalletCounter* counter = wallet ? wallet->coinsAdder.get() : nullptr;
    if (!counter) {
      // Without the counter the coins could not be shown landing: nothing
      // is bought rather than gems taken for coins that never come.
      engine::Log("Shop: no coin counter in this scene; nothing is bought");
    } else if (data->Gems >= pack->requiredGems) {
      Show(getCoinsWithGemsPopup, false);
      // The gems spent and the coins paid reach the save file together.
      const int32_t coinsBefore = data->Coins;
      data->Gems -= pack->requiredGems;
      data->Coins = SaturatingAdd(data->Coins, pack->rewardCoins);
      SaveGame();
      RefreshLabels();
      // RefreshLabels has just written the new balance, so the old one is put back for the counter
      // to start from. With 200 coins, 30 gems and a pack of 500 coins for 20 gems, the save holds
      // 700 coins and 10 gems while the label shows 200 until the next frame.
      if (wallet->coinTxt) wallet->coinTxt->text = std::to_string(coinsBefore);
      StartCoroutine(ShowBalanceNextFrame(Ref<WalletCounter>(counter)));
      // Leaves before the RefreshLabels at the end, which would show the new coins at once and
      // spoil the landing.
      return;
    } else {
      Show(gemsNotEnoughPopup, true);
    }
  }
  RefreshLabels();
}

void Shop::RefreshLabels() {
  SaveData* data = SaveData::Instance.get();
  RewardScript* wallet = reward.get();
  if (!data || !wallet) return;
  if (wallet->gemsTxt) wallet->gemsTxt->text = std::to_string(data->Gems);
  if (wallet->coinTxt) wallet->coinTxt->text = std::to_string(data->Coins);
}

// The strings must match the scene objects' names letter for letter, odd spellings included; a
// popup with another name is left as it is.
void Shop::disablePopup(GameObject& popup) {
  const std::string& name = popup.name();
  if (name == "GetCoinWihGems")
    Show(getCoinsWithGemsPopup, false);
  else if (name == "GemsNotEnoughPopup")
    Show(gemsNotEnoughPopup, false);
  else if (name == "GetGemsWihRealPrice")
    Show(getGemsWithRealPricePopup, false);
}

}  // namespace game
