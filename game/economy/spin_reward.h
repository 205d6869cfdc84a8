#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "game/contest/reward_script.h"

namespace game {

// The main menu's coin machine: a rewarded video starts a short spin (a tap
// skips to the prize), a ball of a random colour drops, and its prize (10 to
// 100 coins) is paid into the wallet when claimed.
class SpinReward : public engine::Component {
 public:
  engine::Ref<engine::ui::Animator> ballAnim;
  std::vector<engine::ui::Sprite> rewardBallsSprite;
  engine::Ref<engine::ui::Image> rewardBall;
  engine::Ref<engine::ui::Text> spinRewardTxt;
  engine::Ref<engine::GameObject> claimPanel;
  engine::Ref<engine::GameObject> spinMachine;
  engine::Ref<engine::GameObject> rotaterImage;
  engine::Ref<engine::ui::Button> claimBtn;
  engine::Ref<engine::ui::Button> spinBtn;
  engine::Ref<engine::ui::Button> backBtn;
  engine::Ref<RewardScript> reward;  // the screen's wallet the prize is paid through
  engine::ui::Sprite spinPressBtn, spinUnPressBtn;
  int32_t ballIndex = 0;
  int32_t rewardCoins = 0;
  // Shown for a moment when no video can be played, so that the tap says why
  // nothing happens.
  engine::Ref<engine::GameObject> noVideoNotice;
  // Shown for a moment when the video was closed before its end: no spin.
  engine::Ref<engine::GameObject> noRewardNotice;
  // Covers the machine while it spins: a tap goes straight to the prize.
  engine::Ref<engine::ui::Button> skipBtn;

  // The spin button: asks for a rewarded video that starts the spin.
  void playSpinAnim();
  void OnRewardedVideoComplete();
  void claimReward();
  // The spin jumps to its prize.
  void SkipToPrize();

  // The prize of a ball: 10 x (index + 1) coins for the ten balls.
  static bool PrizeOf(int32_t ball, int32_t& coins);

 private:
  void SpinStart();
  engine::Routine AfterSpinReward();
  engine::Routine ClaimRewardWait();
  engine::Routine disableClaimPanel();
  void VideoClosedEarly();
  void ShowNotice(const engine::Ref<engine::GameObject>& notice);
  engine::Routine HideNotice(engine::Ref<engine::GameObject> notice);
  // Waits `seconds` of scaled time, or less once the spin is skipped.
  engine::Routine Pause(float seconds);
  void SetSpinButtonPicture(const engine::ui::Sprite& picture);
  // Lets the player spin again or leave.
  void ReturnToIdle();
  bool prizePending_ = false;
  bool skip_ = false;
};

}  // namespace game
