/*
 * Sells the selected item for coins or gems and records an unlock. CoinUnlockItem checks the
 * balance, frees the button and takes the price, then UnlockSingleItem clears the saved lock and
 * saves the game. Both work on selectedItem and selectedIndex, which must be set beforehand. The
 * screen view may be absent, in which case the purchase still goes through without popups.
 */
#include <string>

#include "game/dressup/dress_up.h"
#include "game/dressup/dress_up_screen.h"
#include "game/menus/sound_manager.h"
#include "game/state/save_data.h"
#include "game/state/tarvin_save_load.h"

namespace game {

void DressUp::ItemsUnlockWithCoins(int index) {
  if (auto* list = ItemList(static_cast<int>(selectedItem))) CoinUnlockItem(*list, index);
}

// `index` names the currency (WithCoins or WithGems), not the item; the item is the one at
// selectedIndex.
void DressUp::CoinUnlockItem(std::vector<Ref<ItemInfo>>& itemInfoList, int index) {
  SaveData* data = SaveData::Instance.get();
  const DressUpScreen* view = screen.get();
  // With no valid selection the item is null: nothing is charged, and only the refreshes at the
  // end run.
  ItemInfo* item = selectedIndex >= 0 && selectedIndex < static_cast<int>(itemInfoList.size())
                       ? itemInfoList[selectedIndex].get()
                       : nullptr;
  if (item && !item->isLocked) {
    // Unlocked already (by a video, say): nothing to buy, nothing taken.
    HideUnlockPopUps();
  } else if (data && item && (index == WithCoins || index == WithGems)) {
    const bool gems = index == WithGems;
    // A reference into the save data, so the subtraction below changes the wallet itself.
    int32_t& balance = gems ? data->Gems : data->Coins;
    const int32_t price = gems ? item->requiredGems : item->requiredCoins;
    if (balance >= price) {
      if (view) view->ShowPopUp(gems ? DressUpPopUp::gemsUnlock : DressUpPopUp::coinUnlock, false);
      item->isLocked = false;
      // The price is taken before UnlockSingleItem because that call saves: with 120 coins and a
      // price of 100, the save holds 20 coins and the open lock together.
      balance -= price;
      UnlockSingleItem();
      if (!gems && onCoinsSpent) onCoinsSpent(item->gameObject());
    } else if (view) {
      // The notice takes the buy popup's place: one popup, one close button.
      view->ShowPopUp(gems ? DressUpPopUp::gemsUnlock : DressUpPopUp::coinUnlock, false);
      view->ShowPopUp(gems ? DressUpPopUp::notEnoughGems : DressUpPopUp::notEnoughCoins, true);
    }
  }
  GetItemsInfo(false);
  if (view) view->RefreshWallet();
}

void DressUp::HideUnlockPopUps() {
  if (const DressUpScreen* view = screen.get())
    for (DressUpPopUp popUp : {DressUpPopUp::videoUnlock, DressUpPopUp::coinUnlock,
                               DressUpPopUp::gemsUnlock, DressUpPopUp::dailyRewardUnlock})
      view->ShowPopUp(popUp, false);
}

void DressUp::UnlockSingleItem() {
  // Whichever way the item was unlocked, no popup offers it any more.
  HideUnlockPopUps();
  PlaySound(&SoundManager::itemUnlockClick);
  SaveData* data = SaveData::Instance.get();
  int cat = static_cast<int>(selectedItem);
  if (data && IsCategory(cat)) {
    // The saved lock is separate from the button's isLocked, which CoinUnlockItem clears itself.
    std::vector<bool>& locks = *data->DressUpElements.List(cat);
    if (selectedIndex >= 0 && selectedIndex < static_cast<int>(locks.size()))
      locks[selectedIndex] = false;
  }
  SaveGame();
}

}  // namespace game
