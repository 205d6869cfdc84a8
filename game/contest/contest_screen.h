#pragma once
#include "engine/core/object.h"
#include "game/dressup/dress_up_screen.h"

namespace game {

class ButtonScript;
class RewardScript;
class ScoringAndComparing;

// The dress-up controller's view of the gameplay screen: the popups and
// price labels of the screen's controller, the score flags of the score
// sheet and the wallet labels of the reward controller.
class ContestScreen final : public DressUpScreen {
 public:
  engine::Ref<ButtonScript> buttons;
  engine::Ref<ScoringAndComparing> sheet;
  engine::Ref<RewardScript> reward;

  void ShowPopUp(DressUpPopUp popUp, bool shown) const override;
  void ShowPrice(bool gems, int32_t price) const override;
  int32_t* ScoreFlag(bool opponent, int category) const override;
  void RefreshWallet() const override;
};

}  // namespace game
