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

// The main menu's coin machine: a rewarded video starts an eight-second
// spin, a ball of a random colour drops, and its prize (10 to 100 coins) is
// paid into the wallet when claimed.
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

  // The spin button: asks for a rewarded video that starts the spin.
  void playSpinAnim();
  void OnRewardedVideoComplete();
  void claimReward();

  // The prize of a ball: 10 x (index + 1) coins for the ten balls.
  static bool PrizeOf(int32_t ball, int32_t& coins);

 private:
  void SpinStart();
  engine::Routine AfterSpinReward();
  engine::Routine ClaimRewardWait();
  engine::Routine disableClaimPanel();
  engine::Routine HideNotice();
  void SetSpinButtonPicture(const engine::ui::Sprite& picture);
  // Lets the player spin again or leave.
  void ReturnToIdle();
  bool prizePending_ = false;
};

}  // namespace game
