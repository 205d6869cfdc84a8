#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/shown_at_start.h"

namespace game {

// One item button of a category's scroller, with its lock kinds and prices.
// A locked item shows the badge of its first lock kind once its screen starts.
class ItemInfo : public engine::Component, public engine::ui::ShownAtStart {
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

  // The badge of its first lock kind in rank order (video, coins, gems, the
  // daily gift); nullptr when it has none.
  const engine::Ref<engine::GameObject>* LockBadge() const {
    if (videoLock) return &videoLockIcon;
    if (coinLock) return &coinLockIcon;
    if (gemsLock) return &gemsLockIcon;
    if (dailyRewardLock) return &dailyRewardLockIcon;
    return nullptr;
  }
  std::vector<engine::GameObject*> ObjectsShownAtStart() const override {
    const engine::Ref<engine::GameObject>* badge = isLocked ? LockBadge() : nullptr;
    if (!badge || !badge->get()) return {};
    return {badge->get()};
  }
};

}  // namespace game
