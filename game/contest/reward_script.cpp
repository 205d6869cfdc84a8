/*
 * Pays the rewards of the gameplay screen. For a video, GetVideoReward records the kind,
 * CheckVideoStatus starts the ad and OnRewardedVideoComplete pays by that kind. At the end of a
 * level the arrow's zones set a multiplied amount, and the player takes either that for a video or
 * the plain score without one; both ways end in AfterReward, which leads to the main menu.
 * rewardType carries the choice across the ad, and chosen_ keeps the multiplied amount fixed from
 * the tap on.
 */
#include "game/contest/reward_script.h"

#include <charconv>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "game/ads/ads_manager.h"
#include "game/contest/button_script.h"
#include "game/dressup/dress_up.h"
#include "game/state/loading.h"
#include "game/state/save_data.h"
#include "game/state/tarvin_save_load.h"

namespace game {

using engine::GameObject;

namespace {
// The plain reward is paid this long after the tap; the screen goes back to
// the menu kRewardShownSeconds after a reward is paid.
constexpr float kPlainRewardSeconds = 0.5f;
constexpr float kRewardShownSeconds = 4;
}  // namespace

void SetButtonEnabled(const engine::Ref<GameObject>& object, bool on) {
  if (GameObject* g = object.get())
    if (auto* button = g->GetComponent<engine::ui::Button>()) button->SetEnabled(on);
}

void RewardScript::Start() {
  // The reload comes first because RefreshWallet writes the labels from SaveData.
  ReloadGame();
  RefreshWallet();
}

void RewardScript::RefreshWallet() {
  SaveData* data = SaveData::Instance.get();
  if (!data) return;
  if (coinTxt) coinTxt->text = std::to_string(data->Coins);
  if (gemsTxt) gemsTxt->text = std::to_string(data->Gems);
}

void RewardScript::ShowInterstitial() {
  RequestInterstitial(InterstitialCaller::RewardEnd);
}

void RewardScript::GetVideoReward(int index) {
  if (index >= static_cast<int>(RewardType::coins) &&
      index <= static_cast<int>(RewardType::selectionItem)) {
    rewardType = static_cast<RewardType>(index);
  } else if (index == static_cast<int>(RewardType::multipul)) {
    SetButtonEnabled(VideoBtn, false);
    rewardType = RewardType::multipul;
    // What the video pays is fixed at the tap: the base times the zone the
    // arrow is over now, whenever the zone was entered.
    ShowMultiplied();
    // From here TaskDone ignores the arrow, and SetLevelEndEarnScore no longer works the
    // multiplied amount out again.
    chosen_ = true;
  }
  CheckVideoStatus();
}

void RewardScript::CheckVideoStatus() {
  ButtonScript* buttons = screen.get();
  AdsManager* ads = AdsManager::Instance.get();
  if (ads && ads->IsRewardAdReady()) {
    if (buttons) {
      Show(buttons->enoughCoinPopUp, false);
      Show(buttons->videoUnlockPopUp, false);
      Show(buttons->coinUnlockPopUp, false);
    }
    ads->Show_Ad_Reward(Delegate_Reward(this, &RewardScript::OnRewardedVideoComplete));
    return;
  }
  // No video to show: the notice says so for 2.2 s of real time.
  GameObject* notice = buttons ? buttons->videoAdNotAvailablePopUp.get() : nullptr;
  if (!notice) return;
  notice->SetActive(true);
  StartCoroutine(Notice(notice, kNoVideoNoticeSeconds, false));
}

engine::Routine RewardScript::Notice(GameObject* object, float seconds, bool show) {
  // Held by reference because the object may be gone after the wait, which runs in real time and
  // so passes even while scaled time stands still.
  engine::Ref<GameObject> target(object);
  co_await engine::WaitRealtime(seconds);
  Show(target, show);
}

void RewardScript::OnRewardedVideoComplete() {
  ButtonScript* buttons = screen.get();
  DressUp* dress = dressup.get();
  SaveData* data = SaveData::Instance.get();
  const RewardType paid = rewardType;
  switch (paid) {
    case RewardType::coins:
    case RewardType::gems:
    case RewardType::multipul: {
      int32_t amount = paid == RewardType::coins  ? 100
                       : paid == RewardType::gems ? 10
                                                  : levelEndEarnScoreMultipul;
      StartCoroutine(addCoinAnim(amount));
      if (data && paid == RewardType::gems && gemsTxt) gemsTxt->text = std::to_string(data->Gems);
      if (data && paid != RewardType::gems && coinTxt) coinTxt->text = std::to_string(data->Coins);
      if (paid == RewardType::multipul) {
        SetButtonEnabled(noThankBtn, false);  // paid once: no plain reward on top
        StartCoroutine(AfterReward());
      }
      SaveGame();
      break;
    }
    case RewardType::selectionItem:
      if (buttons) {
        Show(buttons->videoUnlockPopUp, false);
        Show(buttons->coinUnlockPopUp, false);
      }
      if (dress) {
        if (ItemInfo* item = dress->tempItem.get()) item->isLocked = false;
        dress->UnlockSingleItem();
      }
      break;
    default:
      break;
  }
  if ((dress = dressup.get())) dress->GetItemsInfo(false);
  // With the kind cleared, a repeated completion call falls to the default case and pays nothing.
  rewardType = RewardType::none;
}

engine::Routine RewardScript::addCoinAnim(int32_t coins) {
  co_await engine::NextFrame();
  if (WalletCounter* counter = coinsAdder.get()) {
    engine::Log("Earned Coins   " + std::to_string(coins));
    counter->Raise(coins);
  }
}

void RewardScript::PlayerReward() {
  // Taking the plain reward ends the choice: the video button goes too, so
  // the panel cannot pay twice.
  SetButtonEnabled(noThankBtn, false);
  SetButtonEnabled(VideoBtn, false);
  StartCoroutine(SingleReward());
}

engine::Routine RewardScript::SingleReward() {
  co_await engine::Wait(kPlainRewardSeconds);
  // Started, not awaited, so the pause in AfterReward runs beside the payment: from the tap it is
  // 0.5 + 4 = 4.5 s to the menu.
  StartCoroutine(addCoinAnim(levelEndEarnScore));
  StartCoroutine(AfterReward());
}

engine::Routine RewardScript::AfterReward() {
  // Swaps in a newly made CharacterElements, so the saver no longer holds the earlier one when the
  // menu opens.
  if (auto* saver = Tarvin_SaveLoad::Instance.get())
    saver->char_loaded = std::make_shared<CharacterElements>();
  co_await engine::Wait(kRewardShownSeconds);
  SetButtonEnabled(VideoBtn, true);
  SetButtonEnabled(noThankBtn, true);
  Loading::LoadingScene("MainMenu");
}

void RewardScript::TaskDone(int index) {
  // Only zones 0 to 4 count, and after the video tap the arrow moves on without changing the
  // amount.
  if (index < 0 || index > 4 || chosen_) return;
  zone_ = index;
  ShowMultiplied();
}

void RewardScript::SetLevelEndEarnScore(int32_t total) {
  levelEndEarnScore = total;
  // The score may come after the arrow has entered a zone, so the amount is worked out again.
  if (!chosen_) ShowMultiplied();
}

void RewardScript::ShowMultiplied() {
  // Below zero stands for no zone entered yet: label and amount stay as they are.
  if (zone_ < 0) return;
  // Zone 0 pays double and zone 4 six times the base: 150 in zone 3 gives 750. The product is
  // taken in 64 bits because 500,000,000 times 6 does not fit in 32.
  int64_t amount = static_cast<int64_t>(levelEndEarnScore) * (zone_ + 2);
  std::string text = std::to_string(amount);
  if (multipulCoinsTxt) multipulCoinsTxt->text = text;
  // The amount is read back from its label, as shown to the player; a figure
  // beyond 32 bits reads as the largest balance.
  int32_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  levelEndEarnScoreMultipul = error == std::errc() ? value : INT32_MAX;
}

void MultiScoreing::OnTriggerEnter2D(GameObject& other) {
  // The position in this list is the zone number, and ShowMultiplied adds 2 to it, so the order
  // here must match the factors.
  static const char* const kZones[5] = {"x2", "x3", "x4", "x5", "x6"};
  if (gameObject().name() != "ArrowChild") return;
  RewardScript* paying = reward.get();
  if (!paying) return;
  for (int i = 0; i < 5; ++i)
    if (other.name() == kZones[i]) {
      paying->TaskDone(i);
      return;
    }
}

}  // namespace game
