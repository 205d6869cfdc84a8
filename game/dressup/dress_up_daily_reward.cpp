/*
 * Lets one item of a category be unlocked as a daily reward, writing to the same saved lock lists
 * that the dress-up screen reads. A choice passes from SelectItem through CheckSelectedItem to
 * DailyRewardedCompleted, which unlocks the item, saves, and withdraws the offer from the rest of
 * the category. selectedItem, selectedIndex, tempItem and rewardType carry the choice between
 * these steps, and rewardType returns to none at the end of each path.
 */
#include "game/dressup/dress_up_daily_reward.h"

#include <string>

#include "engine/core/log.h"
#include "game/state/save_data.h"
#include "game/state/tarvin_save_load.h"

namespace game {

using engine::Ref;

// The category must be in range, as the table is indexed unchecked. The table follows the order of
// DailyRewardSelectedItem, so a change to that order has to be made here too.
DressUpSelectedItem DressUpCategoryOf(DailyRewardSelectedItem category) {
  static constexpr DressUpSelectedItem kCategories[kDailyRewardCategoryCount] = {
      DressUpSelectedItem::eyes,  DressUpSelectedItem::mouth,   DressUpSelectedItem::hair,
      DressUpSelectedItem::frock, DressUpSelectedItem::glasses, DressUpSelectedItem::hairband,
      DressUpSelectedItem::wings};
  return kCategories[static_cast<int>(category)];
}

namespace {
bool IsDailyCategory(DailyRewardSelectedItem c) {
  int v = static_cast<int>(c);
  return v >= 0 && v < kDailyRewardCategoryCount;
}
}  // namespace

const std::vector<Ref<ItemInfo>>& DressUpDailyReward::List(DailyRewardSelectedItem category) const {
  // An unknown category gets this shared empty list, so callers can use the reference without a
  // test.
  static const std::vector<Ref<ItemInfo>> kNone;
  return IsDailyCategory(category) ? lists_[static_cast<int>(category)] : kNone;
}

// An index out of range or a null item answers false, the same as an unlocked item.
bool DressUpDailyReward::IsLocked(DailyRewardSelectedItem category, int index) const {
  const auto& list = List(category);
  const ItemInfo* item =
      index >= 0 && index < static_cast<int>(list.size()) ? list[index].get() : nullptr;
  return item && item->isLocked;
}

std::vector<Ref<ItemInfo>>* DressUpDailyReward::CurrentList() {
  return IsDailyCategory(selectedItem) ? &lists_[static_cast<int>(selectedItem)] : nullptr;
}

void DressUpDailyReward::Start() {
  ReloadGame();
  SetInitialValues();
}

void DressUpDailyReward::SetInitialValues() {
  SaveData* data = SaveData::Instance.get();
  for (int c = 0; c < kDailyRewardCategoryCount; ++c) {
    engine::GameObject* scroller = scrollers[c].get();
    if (!scroller || !data) continue;
    for (ItemInfo* item : scroller->GetComponentsInChildren<ItemInfo>())
      lists_[c].emplace_back(item);
    const int category =
        static_cast<int>(DressUpCategoryOf(static_cast<DailyRewardSelectedItem>(c)));
    // The list is chosen by the dress-up category, not by c: the two enums number their categories
    // separately.
    SetupItemData(*data->DressUpElements.List(category), lists_[c]);
  }
  SaveGame();
}

void DressUpDailyReward::SetupItemData(std::vector<bool>& unlockItems,
                                       std::vector<Ref<ItemInfo>>& items) {
  // Lock lists that are shorter than the catalogue are padded with the
  // authored locks, as the gameplay screen does; the copies are not wired to
  // any tap.
  for (size_t i = unlockItems.size(); i < items.size(); ++i)
    unlockItems.push_back(items[i] && items[i]->isLocked);
  // The stored lock replaces the authored one, so an item unlocked earlier shows as unlocked here.
  for (size_t i = 0; i < items.size(); ++i)
    if (ItemInfo* item = items[i].get()) item->isLocked = unlockItems[i];
}

void DressUpDailyReward::SelectItem(int index) {
  if (auto* list = CurrentList()) {
    selectedIndex = index;
    // Set before the check, because DailyRewardedCompleted unlocks only while a selection is
    // pending.
    rewardType = RewardType::selectionItem;
    CheckSelectedItem(*list);
  }
}

void DressUpDailyReward::CheckSelectedItem(std::vector<Ref<ItemInfo>>& itemInfoList) {
  if (selectedIndex < 0 || selectedIndex >= static_cast<int>(itemInfoList.size())) {
    engine::Log("Daily reward: no item " + std::to_string(selectedIndex) + " in category " +
                std::to_string(static_cast<int>(selectedItem)));
    rewardType = RewardType::none;
    return;
  }
  tempItem = itemInfoList[selectedIndex];
  ItemInfo* item = tempItem.get();
  if (!item || !item->isLocked || !item->dailyRewardLock) {
    // Nothing to unlock: the selection does not stay pending.
    rewardType = RewardType::none;
    return;
  }
  DailyRewardedCompleted();
}

void DressUpDailyReward::DailyRewardedCompleted() {
  ItemInfo* item = tempItem.get();
  // Tests the item again, so a call with no pending selection unlocks nothing, though it still
  // clears the category's daily marks below.
  if (rewardType == RewardType::selectionItem && item && item->isLocked && item->dailyRewardLock) {
    item->isLocked = false;
    UnlockSingleItem();
  }
  GetItemsInfo();
  rewardType = RewardType::none;
}

// Clears the daily mark on the whole category but leaves isLocked alone. If items 2 and 5 were on
// offer and 2 was taken, 5 stays locked, and choosing it now stops in CheckSelectedItem.
void DressUpDailyReward::GetItemsInfo() {
  if (auto* list = CurrentList())
    for (auto& ref : *list)
      if (ItemInfo* item = ref.get()) {
        item->dailyRewardLock = false;
        Show(item->dailyRewardLockIcon, false);
      }
}

void DressUpDailyReward::UnlockSingleItem() {
  SaveData* data = SaveData::Instance.get();
  if (!data || !CurrentList()) return;
  // The item's own isLocked is already cleared by the caller; this clears the entry at the same
  // index in the save, so the unlock outlasts the screen.
  std::vector<bool>& locks =
      *data->DressUpElements.List(static_cast<int>(DressUpCategoryOf(selectedItem)));
  if (selectedIndex >= 0 && selectedIndex < static_cast<int>(locks.size()))
    locks[selectedIndex] = false;
  SaveGame();
}

}  // namespace game
