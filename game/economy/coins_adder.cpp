#include "game/economy/coins_adder.h"

#include <string>

#include "game/state/save_data.h"
#include "game/state/saturating.h"
#include "game/state/tarvin_save_load.h"

namespace game {

void CoinsAdder::Start() {
  ReloadGame();
  if (SaveData* data = SaveData::Instance.get(); data && coins) coins->text = std::to_string(data->Coins);
}

void CoinsAdder::Update() {
  if (addNow) {
    addNow = false;
    if (SaveData* data = SaveData::Instance.get()) totalCoins = data->Coins;
    StartCoroutine(CoinsAddition());
  }
  if (resetNow) {
    resetNow = false;
    ResetVlaues();
  }
}

engine::Routine CoinsAdder::CoinsAddition() {
  totalCoins = SaturatingAdd(totalCoins, addCoins);
  if (SaveData* data = SaveData::Instance.get()) data->Coins = SaturatingAdd(data->Coins, addCoins);
  if (coins) coins->text = std::to_string(totalCoins);
  co_await engine::WaitRealtime(0.1f);
  SaveGame();
}

void CoinsAdder::ResetVlaues() {
  totalCoins = 0;
  addCoins = 0;
}

GemSteps SplitGems(int32_t addGems, int32_t iterations) {
  if (iterations < 1) iterations = 1;  // a step count below 1 would divide by zero
  GemSteps s{addGems / iterations, addGems % iterations, iterations};
  if (s.perStep == 0) s = {1, 0, addGems};
  return s;
}

void GemsAdder::Start() {
  ReloadGame();
  if (SaveData* data = SaveData::Instance.get(); data && gems) gems->text = std::to_string(data->Gems);
}

void GemsAdder::Update() {
  if (addNow) {
    addNow = false;
    if (SaveData* data = SaveData::Instance.get()) totalGems = data->Gems;
    StartCoroutine(CoinsAddition());
  }
  if (resetNow) {
    resetNow = false;
    ResetVlaues();
  }
}

engine::Routine GemsAdder::CoinsAddition() {
  const GemSteps s = SplitGems(addGems, doItrations);
  auto add = [this](int32_t amount) {
    totalGems = SaturatingAdd(totalGems, amount);
    if (SaveData* data = SaveData::Instance.get()) data->Gems = SaturatingAdd(data->Gems, amount);
    if (gems) gems->text = std::to_string(totalGems);
  };
  for (int32_t step = 0; step < s.steps; ++step) {
    add(s.perStep);
    co_await engine::WaitRealtime(0.1f);
  }
  add(s.remainder);
  SaveGame();
}

void GemsAdder::ResetVlaues() {
  totalGems = 0;
  addGems = 0;
}

}  // namespace game
