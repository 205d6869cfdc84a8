#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace game {

// Moves its object back and forth between two local positions for as long as
// it is shown (the multiplier arrow over its zones).
class Sweep : public engine::Component {
 public:
  engine::Vec3 from, to;
  float duration = 1.2f;  // one way, seconds

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
