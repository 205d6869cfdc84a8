/*
 * Takes one spin from the advert's reward callback to the coins paid, as a chain of coroutines.
 * SpinStart locks the machine and starts AfterSpinReward, which draws a ball and ends in
 * OnRewardedVideoComplete; the player's tap on the claim button then starts the payment and the
 * closing of the panel side by side. The steps hand over through ballIndex, rewardCoins and
 * prizePending_, while skip_ cuts short whatever Pause is running. The spin and back buttons stay
 * off from SpinStart until ReturnToIdle, so a path that ends a spin has to reach that call.
 */
#include "game/economy/spin_reward.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/ads/ads_manager.h"
#include "game/contest/reward_script.h"
#include "game/economy/coins_adder.h"
#include "game/menus/sound_manager.h"
#include "game/state/saturating.h"
#include "game/state/save_data.h"
#include "game/state/tarvin_save_load.h"

namespace game {

using engine::Vec3;

namespace {
constexpr int kPrizeBalls = 10;
constexpr float kPressSeconds = 0.1f;       // the spin button shows pressed
constexpr float kBallSeenSeconds = 0.8f;    // the ball drops and is seen
constexpr float kPaySeconds = 0.7f;         // from the claim to the coins paid
constexpr float kClaimPanelSeconds = 0.5f;  // before the prize panel shrinks away

engine::Tweens& Tweens() {
  return engine::Engine::Current().tweens();
}

void SetShown(engine::ui::Button* button, bool on) {
  if (button) button->gameObject().SetActive(on);
}
}  // namespace

// Ball 0 gives 10 coins and ball 9 gives 100. An index outside 0 to 9 returns false and leaves
// `coins` as it was.
bool SpinReward::PrizeOf(int32_t ball, int32_t& coins) {
  if (ball < 0 || ball >= kPrizeBalls) return false;
  coins = 10 * (ball + 1);
  return true;
}

void SpinReward::playSpinAnim() {
  AdsManager* ads = AdsManager::Instance.get();
  if (ads && ads->IsRewardAdReady()) {
    // The spin hangs on the reward callback, not on the advert opening, so a video closed early
    // leads to a notice and no spin.
    ads->Show_Ad_Reward(Delegate_Reward(this, &SpinReward::SpinStart),
                        AdCallback(this, &SpinReward::VideoClosedEarly));
    return;
  }
  ShowNotice(noVideoNotice);
}

void SpinReward::VideoClosedEarly() {
  ShowNotice(noRewardNotice);
}

void SpinReward::ShowNotice(const engine::Ref<engine::GameObject>& notice) {
  // Both notices go off first, so that the two are not seen on top of each other.
  for (const auto* other : {&noVideoNotice, &noRewardNotice})
    if (engine::GameObject* g = other->get()) g->SetActive(false);
  if (engine::GameObject* g = notice.get()) {
    g->SetActive(true);
    StartCoroutine(HideNotice(notice));
  }
}

// The Ref is taken by value because the coroutine outlives the call that started it. It is looked
// up again after the wait, since the notice may be gone by then.
engine::Routine SpinReward::HideNotice(engine::Ref<engine::GameObject> notice) {
  co_await engine::WaitRealtime(kNoVideoNoticeSeconds);
  if (engine::GameObject* g = notice.get()) g->SetActive(false);
}

void SpinReward::SetSpinButtonPicture(const engine::ui::Sprite& picture) {
  if (spinBtn)
    if (auto* image = spinBtn->gameObject().GetComponent<engine::ui::Image>())
      image->sprite = picture;
}

void SpinReward::SpinStart() {
  SetSpinButtonPicture(spinPressBtn);
  if (spinBtn) spinBtn->SetEnabled(false);
  // Leaving in the middle of a spin would lose its prize; the spin is short
  // and a tap on the machine skips it.
  SetShown(backBtn.get(), false);
  // Cleared before the coroutine starts: a skip left over from the last spin would make each Pause
  // return at once.
  skip_ = false;
  SetShown(skipBtn.get(), true);
  if (rewardBall) rewardBall->gameObject().SetActive(false);
  PlayCheer(0);
  // Throws the handle over almost at once; AfterSpinReward lets it ease back to 0 while the
  // machine turns.
  if (engine::GameObject* handle = rotaterImage.get())
    Tweens().Rotate(*handle, {0, 0, -170}, 0.01f).SetEase(engine::Ease::Linear);
  StartCoroutine(AfterSpinReward());
}

// Only sets the flag and stops the motion. AfterSpinReward still runs its remaining steps in
// order, so a skipped spin draws its ball and opens the panel like a full one.
void SpinReward::SkipToPrize() {
  if (skip_) return;
  skip_ = true;
  // The tweens are killed before the handle is set straight, or the running one would turn it away
  // again.
  for (const auto* part : {&spinMachine, &rotaterImage})
    if (engine::GameObject* g = part->get()) Tweens().Kill(*g);
  if (engine::GameObject* handle = rotaterImage.get()) handle->localEulerAngles = {0, 0, 0};
}

// Adds up frame times rather than using one long wait, so that a skip is noticed on the next
// frame. With skip_ already set it returns without waiting a frame.
engine::Routine SpinReward::Pause(float seconds) {
  for (float waited = 0; waited < seconds && !skip_;) {
    co_await engine::NextFrame();
    waited += engine::Engine::Current().clock().deltaTime;
  }
}

engine::Routine SpinReward::AfterSpinReward() {
  // From the video's reward to the claim button, under 4 s.
  constexpr float kTurn = 0.8f;
  // Three turns of 0.8 s make 2.4 s. With 0.1 s pressed, 0.8 s for the ball, and the claim
  // button's 0.2 s delay and 0.4 s growth, that comes to 3.9 s.
  constexpr int kTurns = 3;
  co_await Pause(kPressSeconds);
  SetSpinButtonPicture(spinUnPressBtn);
  // A skip during the press has already done its killing, and a second SkipToPrize returns early,
  // so a tween started now would have nothing to stop it.
  if (engine::GameObject* machine = spinMachine.get(); machine && !skip_)
    Tweens()
        .Rotate(*machine, {0, 0, 90}, kTurn, engine::RotateMode::Fast)
        .SetEase(engine::Ease::Linear)
        .SetLoops(kTurns, engine::LoopType::Incremental);
  if (engine::GameObject* handle = rotaterImage.get(); handle && !skip_)
    Tweens().Rotate(*handle, {0, 0, 0}, kTurn * kTurns).SetEase(engine::Ease::Linear);
  co_await Pause(kTurn * kTurns);
  SetShown(skipBtn.get(), false);
  PlayCheer(2);
  // With no balls there is nothing to claim, so the buttons must be given back here instead of
  // after the payment.
  if (rewardBallsSprite.empty()) {
    engine::Log("Spin: the machine has no balls; no prize");
    ReturnToIdle();
    co_return;
  }
  // The result indexes the list unchecked, so the draw relies on Range leaving out its upper
  // bound: ten sprites give 0 to 9.
  ballIndex =
      engine::Engine::Current().random().Range(0, static_cast<int>(rewardBallsSprite.size()));
  engine::Log("Spin ball " + std::to_string(ballIndex));
  if (engine::ui::Image* ball = rewardBall.get()) {
    ball->sprite = rewardBallsSprite[ballIndex];
    ball->gameObject().SetActive(true);
  }
  if (engine::ui::Animator* anim = ballAnim.get()) {
    anim->SetEnabled(true);
    anim->Play(0);
  }
  // skip_ stays set until the next SpinStart, so a skipped spin passes through this pause too.
  co_await Pause(kBallSeenSeconds);
  if (engine::GameObject* panel = claimPanel.get()) {
    // Hidden while not in use; it grows in from nothing.
    panel->localScale = {0, 0, 0};
    panel->SetActive(true);
    Tweens().Scale(*panel, {1, 1, 1}, 0.4f).SetEase(engine::Ease::OutBack);
  }
  // Must come before the call below, which does nothing unless the wallet is set to coins.
  if (RewardScript* wallet = reward.get()) wallet->rewardType = RewardScript::RewardType::coins;
  OnRewardedVideoComplete();
}

void SpinReward::OnRewardedVideoComplete() {
  RewardScript* wallet = reward.get();
  if (!wallet || wallet->rewardType != RewardScript::RewardType::coins) return;
  if (PrizeOf(ballIndex, rewardCoins) && spinRewardTxt)
    spinRewardTxt->text = std::to_string(rewardCoins);
  prizePending_ = true;
  // The last claim disabled this button, so it is enabled again for each prize. The delay lets the
  // panel begin to grow first.
  if (engine::ui::Button* button = claimBtn.get()) {
    button->SetEnabled(true);
    button->gameObject().localScale = {0, 0, 0};
    Tweens()
        .Scale(button->gameObject(), {1, 1, 1}, 0.4f)
        .SetEase(engine::Ease::OutBack)
        .SetDelay(0.2f);
  }
}

void SpinReward::claimReward() {
  if (!prizePending_) return;  // one claim per prize
  prizePending_ = false;
  PlayCheer(0);
  if (claimBtn) claimBtn->SetEnabled(false);
  // The two run on separate clocks: the panel starts to shrink at 0.5 s, the coins are paid at 0.7
  // s and the panel is gone at about 1 s.
  StartCoroutine(ClaimRewardWait());
  StartCoroutine(disableClaimPanel());
}

engine::Routine SpinReward::ClaimRewardWait() {
  co_await engine::Wait(kPaySeconds);
  PlayCheer(1);
  // The prize is in the save file at once; the counter shows it landing.
  PayCoins(*this, reward.get(), rewardCoins);
  // Comes after the payment, so that a new spin cannot change rewardCoins before it is paid.
  ReturnToIdle();
}

void SpinReward::ReturnToIdle() {
  SetShown(backBtn.get(), true);
  if (spinBtn) spinBtn->SetEnabled(true);
}

engine::Routine SpinReward::disableClaimPanel() {
  co_await engine::Wait(kClaimPanelSeconds);
  // The tween's callback holds its own Ref instead of `this`, as it runs half a second later, when
  // the panel may no longer exist.
  engine::Ref<engine::GameObject> panelRef = claimPanel;
  if (engine::GameObject* panel = claimPanel.get())
    Tweens().Scale(*panel, {0, 0, 0}, 0.5f).SetEase(engine::Ease::InBack).OnComplete([panelRef] {
      if (engine::GameObject* p = panelRef.get()) {
        p->SetActive(false);
        p->localScale = {1, 1, 1};
      }
    });
}

}  // namespace game
