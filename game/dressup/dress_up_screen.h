#pragma once
#include <cstdint>

#include "engine/core/component.h"

namespace game {

// The popups of the gameplay screen that the dress-up controller opens and
// closes.
enum class DressUpPopUp {
  videoUnlock,
  coinUnlock,
  gemsUnlock,
  dailyRewardUnlock,
  notEnoughCoins,
  notEnoughGems
};

// The gameplay screen around the dress-up controller, as the controller uses
// it: the unlock popups and their price labels (the screen's controller),
// the contest's category score flags (the score sheet) and the wallet labels
// (the reward controller). Those live in game/contest, which builds on the
// dress-up controller; it provides this view (a component of its screen,
// handed to DressUp::screen by the scene) so that dress-up does not reach up
// into it. Without a gameplay screen nothing is shown or counted.
class DressUpScreen : public engine::Component {
 public:
  virtual void ShowPopUp(DressUpPopUp popUp, bool shown) const = 0;
  // Writes an item's price on the coin (or gem) popup's label.
  virtual void ShowPrice(bool gems, int32_t price) const = 0;
  // A category's score flag on the player's (or the opponent's) side, or nullptr.
  virtual int32_t* ScoreFlag(bool opponent, int category) const = 0;
  virtual void RefreshWallet() const = 0;
};

}  // namespace game
