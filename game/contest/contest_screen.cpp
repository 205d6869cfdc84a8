/*
 * Lets the dress-up code reach the contest's popups, price labels, score flags and wallet without
 * knowing their classes. Each call looks up the controller's Instance at that moment and does
 * nothing, or gives null, while it is absent, so controllers may come and go after the binding.
 */
#include "game/contest/contest_screen.h"

#include <string>

#include "game/contest/button_script.h"
#include "game/contest/reward_script.h"
#include "game/contest/scoring_and_comparing.h"
#include "game/dressup/dress_up_screen.h"

namespace game {

namespace {

class ContestScreen final : public DressUpScreen {
 public:
  void ShowPopUp(DressUpPopUp popUp, bool shown) const override {
    ButtonScript* screen = ButtonScript::Instance.get();
    if (!screen) return;
    // The switch only picks which member is meant; the last line reads it from the screen. A new
    // DressUpPopUp value needs its own case, or field stays null there.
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
    Show(screen->*field, shown);
  }
  void ShowPrice(bool gems, int32_t price) const override {
    ButtonScript* screen = ButtonScript::Instance.get();
    engine::ui::Text* label =
        !screen ? nullptr : (gems ? screen->gemsUnlockPanelTxt : screen->coinUnlockPanelTxt).get();
    if (label) label->text = std::to_string(price);
  }
  // The pointer leads to the score sheet's own flag, so a caller can write through it; it must
  // check for null first.
  int32_t* ScoreFlag(bool opponent, int category) const override {
    ScoringAndComparing* sheet = ScoringAndComparing::Instance.get();
    if (!sheet) return nullptr;
    return opponent ? sheet->OpponentFlag(category) : sheet->PlayerFlag(category);
  }
  void RefreshWallet() const override {
    if (RewardScript* reward = RewardScript::Instance.get()) reward->RefreshWallet();
  }
};

}  // namespace

void BindDressUpScreen() {
  // Static because the pointer handed over has to stay valid after this returns; binding again
  // passes the same object.
  static const ContestScreen screen;
  DressUpScreen::Bind(&screen);
}

}  // namespace game
