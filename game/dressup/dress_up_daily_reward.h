#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "game/dressup/item_info.h"
#include "game/state/dress_up_selected_item.h"

namespace game {

// The seven categories a daily reward can come from.
enum class DailyRewardSelectedItem : int32_t {
  eyes = 0,
  mouth = 1,
  hair = 2,
  frock = 3,
  glasses = 4,
  hairband = 5,
  wings = 6,
};

inline constexpr int kDailyRewardCategoryCount = 7;

// The dress-up category a daily-reward category stands for.
DressUpSelectedItem DressUpCategoryOf(DailyRewardSelectedItem category);

// Unlocks, from the main menu, the dress-up items reserved for the daily
// reward. It keeps its own copy of the seven categories' item buttons, built
// from the same catalogue as the gameplay screen's, so that an item index
// means the same item on both screens. The copies are data only: they take
// no taps, so nothing can be unlocked through them.
class DressUpDailyReward : public engine::Component {
 public:
  enum class RewardType : int32_t { none = 0, selectionItem = 1 };
  static inline engine::Ref<DressUpDailyReward> Instance;

  DailyRewardSelectedItem selectedItem = DailyRewardSelectedItem::eyes;
  // eyesScroller ... wingsScroller, in the order of DailyRewardSelectedItem.
  std::array<engine::Ref<engine::GameObject>, kDailyRewardCategoryCount> scrollers;

  void Awake() override { Instance = this; }
  void Start() override;

  // Handles item `index` of `selectedItem`: unlocks it when it is locked and
  // reserved for the daily reward; anything else changes nothing.
  void SelectItem(int index);
  void DailyRewardedCompleted();
  // Clears the daily-reward marks of the current category's buttons.
  void GetItemsInfo();
  void UnlockSingleItem();

  // Whether item `index` of a category is still locked (false: owned, or
  // no such item).
  bool IsLocked(DailyRewardSelectedItem category, int index) const;
  // The collected buttons of a category (eyesList ... wingsList).
  const std::vector<engine::Ref<ItemInfo>>& List(DailyRewardSelectedItem category) const;

 private:
  void SetInitialValues();
  void SetupItemData(std::vector<bool>& unlockItems, std::vector<engine::Ref<ItemInfo>>& items);
  void CheckSelectedItem(std::vector<engine::Ref<ItemInfo>>& itemInfoList);
  std::vector<engine::Ref<ItemInfo>>* CurrentList();

  std::array<std::vector<engine::Ref<ItemInfo>>, kDailyRewardCategoryCount> lists_;
  engine::Ref<ItemInfo> tempItem;
  int selectedIndex = -1;
  RewardType rewardType = RewardType::none;
};

}  // namespace game
