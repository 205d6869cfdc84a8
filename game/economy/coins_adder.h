#pragma once
#include <cstdint>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/text.h"
#include "game/contest/reward_script.h"
#include "game/contest/wallet_counter.h"

namespace game {

// What the coin and gem counters share: before the first frame the label
// shows the saved balance; every frame a raised addNow starts an addition
// (from the balance as it is then), then a raised resetNow clears the counts.
class CountingLabel : public WalletCounter {
 public:
  bool addNow = false;
  bool resetNow = false;

  void Start() override;
  void Update() override;
  void ShowBalance() override;
  // Raises addNow for `amount`.
  void Raise(int32_t amount) override;

 protected:
  virtual engine::Ref<engine::ui::Text>& Label() = 0;
  virtual int32_t& Balance() = 0;  // the wallet's field (SaveData exists when called)
  virtual int32_t& Total() = 0;    // the value the label shows
  virtual int32_t& Pending() = 0;  // the amount the next addition adds
  virtual engine::Routine Addition() = 0;
  virtual void ResetVlaues() = 0;
  // Adds to the shown value and to the balance, and shows the new value.
  void Add(int32_t amount);
};

// A coin label that pays an amount into the wallet when its flag is raised:
// the one path by which earned coins reach the balance.
class CoinsAdder : public CountingLabel {
 public:
  engine::Ref<engine::ui::Text> coins;
  int32_t totalCoins = 0;
  int32_t addCoins = 0;
  engine::audio::AudioClip coinSound;

 protected:
  engine::Ref<engine::ui::Text>& Label() override { return coins; }
  int32_t& Balance() override;
  int32_t& Total() override { return totalCoins; }
  int32_t& Pending() override { return addCoins; }
  engine::Routine Addition() override;
  void ResetVlaues() override;
};

// The gem twin of CoinsAdder, which adds in visible steps.
class GemsAdder : public CountingLabel {
 public:
  engine::Ref<engine::ui::Text> gems;
  int32_t totalGems = 0;
  int32_t addGems = 0;
  int32_t doItrations = 10;

 protected:
  engine::Ref<engine::ui::Text>& Label() override { return gems; }
  int32_t& Balance() override;
  int32_t& Total() override { return totalGems; }
  int32_t& Pending() override { return addGems; }
  engine::Routine Addition() override;
  void ResetVlaues() override;
};

// The steps a gem addition is shown in: `steps` additions of `perStep`, then
// the remainder.
struct GemSteps {
  int32_t perStep, remainder, steps;
};
GemSteps SplitGems(int32_t addGems, int32_t iterations);

// Shows a counter's balance one frame later: the labels first show the
// balance before an amount lands, then the counter shows it landed.
engine::Routine ShowBalanceNextFrame(engine::Ref<WalletCounter> counter);

// Pays coins into the wallet and saves at once; the wallet's label shows
// the balance before them, then (through its counter, a routine of `host`)
// the coins landing.
void PayCoins(engine::Component& host, RewardScript* wallet, int32_t coins);

}  // namespace game
