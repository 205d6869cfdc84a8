#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/state/screen_numbers.h"

namespace game {

class ScoringAndComparing;

// The scoring panel's content: each time the panel opens, it scores the
// player's three groups one after the other while the player's sparkle
// runs, then the opponent's, so both labels count up well before the
// verdict (kVerdictAt after the comparison starts).
class ScoreReveal : public engine::Component {
 public:
  float playerStart = kPlayerSparkleAt + 0.5f;  // after the player's sparkle shows
  float opponentStart = kOpponentSparkleAt + 0.5f;
  float step = 1.0f;  // between two groups
  engine::Ref<ScoringAndComparing> sheet;

  void OnEnable() override;

 private:
  engine::Routine Reveal();
};

}  // namespace game
