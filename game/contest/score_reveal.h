#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace game {

class ScoringAndComparing;

// The scoring panel's content: each time the panel opens, it scores the
// player's three groups one after the other while the player's sparkle
// runs, then the opponent's, so both labels count up well before the
// verdict 13 s after the comparison starts.
class ScoreReveal : public engine::Component {
 public:
  float playerStart = 2.5f;    // after the player's sparkle shows (2 s)
  float opponentStart = 7.5f;  // after the opponent's sparkle shows (7 s)
  float step = 1.0f;           // between two groups
  engine::Ref<ScoringAndComparing> sheet;

  void OnEnable() override;

 private:
  engine::Routine Reveal();
};

}  // namespace game
