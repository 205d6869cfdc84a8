#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/particle_effect.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "game/contest/reward_script.h"
#include "game/dressup/dress_up_daily_reward.h"

namespace game {

class DailyReward;

// A plain description of a reward; nothing reads it (a day's reward is
// always its tile's item).
struct RewardItem {
  enum class RewardType : int32_t { Coins = 0, Golds = 1, Pouch = 2, VIPCustomer = 3 };
  RewardType Type = RewardType::Coins;
  engine::ui::Sprite Icon;
  int32_t Value = 0;
  std::string Name;
};

// One day tile of the daily reward: its looks, its button and its item.
class RewardPref : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> Background;
  engine::ui::Sprite DefaultImage, CurrentStreakImage;
  engine::Ref<engine::ui::Image> ItemImage;
  engine::ui::Sprite tickIcon;
  engine::Ref<engine::ui::Button> ClaimBtn;
  engine::Ref<engine::ui::ParticleEffect> claimedParticles;
  engine::Ref<engine::ui::Text> DayText;
  DailyRewardSelectedItem rewarditem = DailyRewardSelectedItem::eyes;
  int32_t id = 0;
  engine::Ref<DressUpDailyReward> picker;  // unlocks the tile's item when it is claimed
  engine::ui::Sprite itemPicture;          // the item, shown until its day is claimed

  // Labels the tile and shows its state: ticked once claimed in this week,
  // glowing only while it is the gift to claim now; the others get the info
  // action (bound once).
  void SetRewardDate(int day, int currentStreak, DailyReward& popup);
  // Arms the tile: its next tap claims its item, then runs onClaimed with
  // whether the item was owned already.
  void Deliver_Reward(std::function<void(bool owned)> onClaimed);
  // Takes the claim action away again (the streak moved on before a tap).
  void Disarm();
  bool armed() const { return armed_; }

 private:
  void addlist();
  bool infoBound_ = false;
  bool armed_ = false;
};

// The seven-day reward streak of the main menu: one claim per 24 hours, the
// streak restarting after 48 hours without one, a countdown meanwhile. It
// keeps its state in the preferences store ("currentStreak",
// "lastClaimTime") and updates it every second while its object is shown.
class DailyReward : public engine::Component {
 public:
  engine::Ref<engine::GameObject> Popup_info;
  engine::Ref<engine::ui::Text> infoText;
  engine::Ref<engine::ui::Text> Status;
  engine::Ref<engine::GameObject> Indicate;
  engine::Ref<engine::GameObject> PopupReward;
  std::vector<engine::Ref<RewardPref>> rewardPref;
  bool canClaimReward = false;
  int32_t maxStreakCount = 7;
  float claimCooldown = 24;
  float claimDeadLine = 48;
  std::vector<engine::Ref<RewardPref>> rewardsPrefebs;
  bool first = true;
  bool checkList = true;
  // The reveal of a claimed gift: its picture big, its name, and either a
  // way to wear it or, for a gift owned already, the coins paid instead.
  engine::Ref<engine::GameObject> giftReveal;
  engine::Ref<engine::ui::Image> giftPicture;
  engine::Ref<engine::ui::Text> giftName;
  engine::Ref<engine::GameObject> giftCoins, wearItButton;
  engine::Ref<RewardScript> wallet;  // pays the coins of a gift owned already
  // Takes the child to the dressing screen wearing the gift (the scene's way there).
  std::function<void(DressUpSelectedItem category, int index)> wearGift;
  static constexpr int32_t kOwnedGiftCoins = 50;

  void Awake() override;
  // The updater runs while the object is shown, so a panel closed and opened
  // again keeps counting (routines stop while it is hidden).
  void OnEnable() override;

  void ClaimReward();
  void UpdateRewardState();
  // How many of the week's gifts are claimed: ticked on their tiles.
  int ClaimedThisWeek();
  // What a tile that is not to be claimed now says when tapped.
  void ShowInfo(int day);
  // The WearItButton of the reveal.
  void WearGift();

  // The streak day to claim next, 0..maxStreakCount-1.
  int CurrentStreak();

 private:
  void InitPref();
  engine::Routine RewardStateUpdater();
  engine::Routine UpdateRewardUI();
  void OnClaimed(RewardPref& tile, bool owned);
  // The stored claim moment; nullopt when there is none or it cannot be read.
  std::optional<int64_t> LastClaim();

  int armedDay_ = -1;
  DressUpSelectedItem giftCategory_ = DressUpSelectedItem::eyes;
  int giftIndex_ = -1;
  bool reportedBadClaimTime_ = false;
};

// "HH:MM:SS" of a span of seconds; whole days are not shown.
std::string CountdownText(double seconds);

}  // namespace game
