/*
 * Holds the state of one item button as plain data, which the dress-up controllers read and
 * change: whether it is locked, by which kinds of lock, and at what price.
 */
#pragma once
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace game {

// One item button of a category's scroller, with its lock kinds and prices.
class ItemInfo : public engine::Component {
 public:
  engine::Ref<engine::ui::Button> itemBtn;
  engine::Ref<engine::ui::Image> btnBG;
  engine::Ref<engine::ui::Image> itemIcon;
  engine::Ref<engine::GameObject> currentSelectedIcon;
  engine::Ref<engine::GameObject> videoLockIcon;
  engine::Ref<engine::GameObject> coinLockIcon;
  engine::Ref<engine::GameObject> gemsLockIcon;
  engine::Ref<engine::GameObject> dailyRewardLockIcon;
  // The daily-reward screen overwrites this from the save; the authored value only fills in items
  // beyond the end of the saved list.
  bool isLocked = false;
  bool videoLock = false;
  bool coinLock = false;
  bool gemsLock = false;
  int32_t requiredCoins = 0;
  int32_t requiredGems = 0;
  bool dailyRewardLock = false;
};

}  // namespace game
