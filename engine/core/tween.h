#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

class Clock;
class GameObject;

enum class Ease { Linear, OutBack, InBack, InOutQuad, OutQuad, InQuad, InOutSine };
// Restart jumps back to the start, Yoyo plays back and forth, Incremental
// goes on from where the last loop ended.
enum class LoopType { Restart, Yoyo, Incremental };
// Fast turns the shortest way to the target angles; FastBeyond360 turns by the
// whole difference, so 0 -> 720 spins twice.
enum class RotateMode { Fast, FastBeyond360 };

float Evaluate(Ease ease, float t);

// One running tween. Set it up right after creating it; it starts on the next
// tween step (after its delay) from the target's value at that moment.
class Tween {
 public:
  Tween& SetEase(Ease e) {
    ease_ = e;
    return *this;
  }
  Tween& SetDelay(float seconds) {
    delay_ = seconds;
    return *this;
  }
  // loops: how many times it plays (-1 forever).
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart) {
    loops_ = loops;
    loopType_ = type;
    return *this;
  }
  Tween& OnComplete(std::function<void()> fn) {
    onComplete_ = std::move(fn);
    return *this;
  }
  // Runs in real time, through a time scale of 0.
  Tween& SetIgnoreTimeScale(bool on = true) {
    ignoreTimeScale_ = on;
    return *this;
  }
  void Kill(bool complete = false);
  bool active() const { return !finished_; }

 private:
  friend class Tweens;
  bool Advance(float dt);  // false once finished
  void ApplyAt(float fraction);

  RefBase target_;
  const GameObject* owner_ = nullptr;  // for Kill by target; only compared
  std::function<Vec3()> get_;
  std::function<void(Vec3)> set_;
  std::function<Vec3(Vec3 from)> resolveEnd_;  // end value once the start is known
  Vec3 from_, to_;
  float duration_ = 0, delay_ = 0, elapsed_ = 0;
  int loops_ = 1, loopsDone_ = 0;
  LoopType loopType_ = LoopType::Restart;
  Ease ease_ = Ease::OutQuad;
  bool ignoreTimeScale_ = false, started_ = false, finished_ = false, backwards_ = false;
  std::function<void()> onComplete_;
};

// Every running tween; the engine steps them once a frame with scaled time.
class Tweens {
 public:
  Tween& Move(GameObject& target, Vec3 worldTo, float duration);
  Tween& LocalMove(GameObject& target, Vec3 localTo, float duration);
  Tween& Rotate(GameObject& target, Vec3 eulerTo, float duration,
                RotateMode mode = RotateMode::Fast);
  Tween& Scale(GameObject& target, Vec3 to, float duration);
  // Any float, for a target that is not a transform (a fill amount, a label).
  Tween& Float(Object& target, float from, float to, float duration,
               std::function<void(float)> setter);
  // Stops every tween of that object; returns how many.
  int Kill(const GameObject& target, bool complete = false);
  void Update(const Clock& clock);
  size_t count() const { return tweens_.size(); }
  void Clear() { tweens_.clear(); }

 private:
  Tween& Add(Object& target, const GameObject* owner, float duration);
  std::vector<std::shared_ptr<Tween>> tweens_;
};

// Tweens of one object played one after another. Each step makes its tween
// when the one before has completed, so that it starts from where that one
// left the object; `done` runs after the last. Nothing more runs once the
// object is gone.
class TweenSequence {
 public:
  using Step = std::function<Tween&(Tweens& tweens, GameObject& target)>;
  explicit TweenSequence(GameObject& target);
  TweenSequence& Then(Step step);
  void Play(Tweens& tweens, std::function<void()> done = nullptr);

 private:
  Ref<GameObject> target_;
  std::vector<Step> steps_;
};

}  // namespace engine
