/*
 * Adds coins and gems to the saved wallet and shows the result on labels. Raise stores an amount
 * and sets addNow; the next Update then starts Addition, which pays coins in one go and gems in
 * steps, and saves afterwards. PayCoins takes a shorter way: it saves at once and lets the label
 * catch up a frame later. Balance() dereferences SaveData::Instance, so callers check that first.
 */
#include "game/economy/coins_adder.h"

#include <string>

#include "game/state/saturating.h"
#include "game/state/save_data.h"
#include "game/state/tarvin_save_load.h"

namespace game {

namespace {
constexpr float kCoinSaveSeconds = 0.1f;  // coins paid are saved this much later
constexpr float kGemStepSeconds = 0.1f;   // between two visible steps of gems
}  // namespace

void CountingLabel::Start() {
  ReloadGame();
  if (SaveData::Instance && Label()) Label()->text = std::to_string(Balance());
}

void CountingLabel::Update() {
  if (addNow) {
    // Cleared before the routine starts, so one Raise leads to one Addition.
    addNow = false;
    // The balance may have changed elsewhere since the last addition, so the shown total starts
    // from it afresh.
    if (SaveData::Instance) Total() = Balance();
    StartCoroutine(Addition());
  }
  if (resetNow) {
    resetNow = false;
    ResetVlaues();
  }
}

void CountingLabel::ShowBalance() {
  if (!SaveData::Instance) return;
  Total() = Balance();
  if (Label()) Label()->text = std::to_string(Total());
}

engine::Routine ShowBalanceNextFrame(engine::Ref<WalletCounter> counter) {
  co_await engine::NextFrame();
  // Looked up after the wait, since the counter may be gone by the next frame.
  if (WalletCounter* c = counter.get()) c->ShowBalance();
}

void PayCoins(engine::Component& host, RewardScript* wallet, int32_t coins) {
  SaveData* data = SaveData::Instance.get();
  if (!data) return;
  const int32_t before = data->Coins;
  data->Coins = SaturatingAdd(data->Coins, coins);
  SaveGame();
  if (!wallet) return;
  // Shows the old balance for now; ShowBalanceNextFrame replaces it.
  if (wallet->coinTxt) wallet->coinTxt->text = std::to_string(before);
  if (WalletCounter* counter = wallet->coinsAdder.get())
    host.StartCoroutine(ShowBalanceNextFrame(engine::Ref<WalletCounter>(counter)));
}

void CountingLabel::Add(int32_t amount) {
  // The total and the balance are raised separately, so the label still counts when there is no
  // save data.
  Total() = SaturatingAdd(Total(), amount);
  if (SaveData::Instance) Balance() = SaturatingAdd(Balance(), amount);
  if (Label()) Label()->text = std::to_string(Total());
}

void CountingLabel::Raise(int32_t amount) {
  // Only one amount can wait: a second call before the next Update replaces the first.
  Pending() = amount;
  addNow = true;
}

int32_t& CoinsAdder::Balance() {
  return SaveData::Instance->Coins;
}

engine::Routine CoinsAdder::Addition() {
  Add(addCoins);
  co_await engine::WaitRealtime(kCoinSaveSeconds);
  SaveGame();
}

void CoinsAdder::ResetVlaues() {
  totalCoins = 0;
  addCoins = 0;
}

GemSteps SplitGems(int32_t addGems, int32_t iterations) {
  if (iterations < 1) iterations = 1;  // a step count below 1 would divide by zero
  // 25 gems over 10 iterations give 10 steps of 2 and a remainder of 5. With 3 gems over 10 the
  // share would be 0, so it becomes 3 steps of 1.
  GemSteps s{addGems / iterations, addGems % iterations, iterations};
  if (s.perStep == 0) s = {1, 0, addGems};
  return s;
}

int32_t& GemsAdder::Balance() {
  return SaveData::Instance->Gems;
}

engine::Routine GemsAdder::Addition() {
  // Split once before the first wait, so a reset of addGems during the steps does not change what
  // is paid.
  const GemSteps s = SplitGems(addGems, doItrations);
  for (int32_t step = 0; step < s.steps; ++step) {
    Add(s.perStep);
    co_await engine::WaitRealtime(kGemStepSeconds);
  }
  // The remainder comes last and completes the amount before the single save.
  Add(s.remainder);
  SaveGame();
}

void GemsAdder::ResetVlaues() {
  totalGems = 0;
  addGems = 0;
}

}  // namespace game
