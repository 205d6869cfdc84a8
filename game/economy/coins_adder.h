#pragma once
#include <cstdint>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/text.h"

namespace game {

// A coin label that pays an amount into the wallet when its flag is raised:
// the one path by which earned coins reach the balance.
class CoinsAdder : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> coins;
  int32_t totalCoins = 0;
  int32_t addCoins = 0;
  bool addNow = false;
  bool resetNow = false;
  engine::audio::AudioClip coinSound;

  void Start() override;
  void Update() override;

 private:
  engine::Routine CoinsAddition();
  void ResetVlaues();
};

// The gem twin of CoinsAdder, which adds in visible steps.
class GemsAdder : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> gems;
  int32_t totalGems = 0;
  int32_t addGems = 0;
  int32_t doItrations = 10;
  bool addNow = false;
  bool resetNow = false;

  void Start() override;
  void Update() override;

 private:
  engine::Routine CoinsAddition();
  void ResetVlaues();
};

// The steps a gem addition is shown in: `steps` additions of `perStep`, then
// the remainder.
struct GemSteps {
  int32_t perStep, remainder, steps;
};
GemSteps SplitGems(int32_t addGems, int32_t iterations);

}  // namespace game
