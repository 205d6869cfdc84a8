#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/ui/text.h"

namespace game {

// Makes its object breathe: it shrinks to 90 % of its scale and grows back,
// resting `waitTime` seconds of real time after each pulse when `canWait`.
class ScalePingPong : public engine::Component {
 public:
  float MoveSpeed = 0.5f;  // scale change per second
  bool canWait = false;
  float waitTime = 0;
  engine::Vec3 InitialScale, TargetScale;
  bool isUp = false;
  bool canScale = false;

  void Start() override;
  void Update() override;
  // Shown again after being hidden during its rest: the rest's routine died
  // with the hiding, so the pulse goes on.
  void OnEnable() override;

 private:
  engine::Routine ScaleWait();
  bool started_ = false;
  bool rests_ = false;  // canWait as authored
};

// Spins its object about the vertical axis at 100 degrees a second.
class Rotate : public engine::Component {
 public:
  engine::Vec3 angle;

  void Start() override;
  void Update() override;
};

// Lets its object rise by one world unit a second; past 4 it starts again
// from -4, counts the lap on the label of its first child and takes a new
// random colour.
class CatMove : public engine::Component {
 public:
  void Update() override;
  // The lap counter: the label on the object's first child, as the design
  // has it; nullptr when there is none.
  engine::ui::Text* LapLabel() const;
};

// One straight-line step from `from` towards `to`, of at most `maxStep`;
// exactly `to` once it is that near.
engine::Vec3 MoveTowards(engine::Vec3 from, engine::Vec3 to, float maxStep);

}  // namespace game
