#include <string>

#include "game/contest/button_script.h"
#include "game/contest/reward_script.h"
#include "game/dressup/dress_up.h"
#include "game/menus/sound_manager.h"
#include "game/state/save_data.h"
#include "game/state/tarvin_save_load.h"

namespace game {

void DressUp::ItemsUnlockWithCoins(int index) {
  if (auto* list = ItemList(static_cast<int>(selectedItem))) CoinUnlockItem(*list, index);
}

void DressUp::CoinUnlockItem(std::vector<Ref<ItemInfo>>& itemInfoList, int index) {
  SaveData* data = SaveData::Instance.get();
  ButtonScript* screen = ButtonScript::Instance.get();
  ItemInfo* item = selectedIndex >= 0 && selectedIndex < static_cast<int>(itemInfoList.size())
                       ? itemInfoList[selectedIndex].get()
                       : nullptr;
  if (data && item && (index == 0 || index == 1)) {
    const bool gems = index == 1;
    int32_t& balance = gems ? data->Gems : data->Coins;
    const int32_t price = gems ? item->requiredGems : item->requiredCoins;
    if (balance >= price) {
      if (screen) Show(gems ? screen->gemsUnlockPopUp : screen->coinUnlockPopUp, false);
      item->isLocked = false;
      balance -= price;
      UnlockSingleItem();
    } else if (screen) {
      // The notice takes the buy popup's place: one popup, one close button.
      Show(gems ? screen->gemsUnlockPopUp : screen->coinUnlockPopUp, false);
      Show(gems ? screen->enoughGemsPopUp : screen->enoughCoinPopUp, true);
    }
  }
  GetItemsInfo(false);
  if (RewardScript* reward = RewardScript::Instance.get()) reward->RefreshWallet();
}

void DressUp::UnlockSingleItem() {
  PlaySound(&SoundManager::itemUnlockClick);
  SaveData* data = SaveData::Instance.get();
  int cat = static_cast<int>(selectedItem);
  if (data && IsCategory(cat)) {
    std::vector<bool>& locks = *data->DressUpElements.List(cat);
    if (selectedIndex >= 0 && selectedIndex < static_cast<int>(locks.size())) locks[selectedIndex] = false;
  }
  SaveGame();
}

}  // namespace game
