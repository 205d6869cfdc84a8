/*
 * Turns the dress-up side's requests into changes on three other components: a popup kind picks an
 * object to show or hide, a price goes to a label, and a score category gives a pointer into the
 * score sheet. It holds no state of its own; each reference may be empty, and the call then does
 * nothing or returns null.
 */
#include "game/contest/contest_screen.h"

#include <string>

#include "game/contest/button_script.h"
#include "game/contest/reward_script.h"
#include "game/contest/scoring_and_comparing.h"

namespace game {

void ContestScreen::ShowPopUp(DressUpPopUp popUp, bool shown) const {
  ButtonScript* screen = buttons.get();
  if (!screen) return;
  engine::Ref<engine::GameObject> ButtonScript::*field = nullptr;
  switch (popUp) {
    case DressUpPopUp::videoUnlock:
      field = &ButtonScript::videoUnlockPopUp;
      break;
    case DressUpPopUp::coinUnlock:
      field = &ButtonScript::coinUnlockPopUp;
      break;
    case DressUpPopUp::gemsUnlock:
      field = &ButtonScript::gemsUnlockPopUp;
      break;
    case DressUpPopUp::dailyRewardUnlock:
      field = &ButtonScript::itemUnlockDailyRewardPopUp;
      break;
    case DressUpPopUp::notEnoughCoins:
      field = &ButtonScript::enoughCoinPopUp;
      break;
    case DressUpPopUp::notEnoughGems:
      field = &ButtonScript::enoughGemsPopUp;
      break;
  }
  // Every popup kind needs a case above: one without it would get here with field still null, and
  // reading through a null member pointer is undefined.
  Show(screen->*field, shown);
}

void ContestScreen::ShowPrice(bool gems, int32_t price) const {
  ButtonScript* screen = buttons.get();
  engine::ui::Text* label =
      !screen ? nullptr : (gems ? screen->gemsUnlockPanelTxt : screen->coinUnlockPanelTxt).get();
  if (label) label->text = std::to_string(price);
}

int32_t* ContestScreen::ScoreFlag(bool opponent, int category) const {
  ScoringAndComparing* scores = sheet.get();
  if (!scores) return nullptr;
  return opponent ? scores->OpponentFlag(category) : scores->PlayerFlag(category);
}

void ContestScreen::RefreshWallet() const {
  if (RewardScript* wallet = reward.get()) wallet->RefreshWallet();
}

}  // namespace game
