/*
 * Steps values such as position, rotation or scale from a start to an end over time. The methods
 * of Tweens fill a Tween with a getter, a setter and a rule for its end value; Update then
 * advances it by the frame's time until it finishes and is erased. The start is read only when the
 * delay is over, so settings made right after creation still count. A TweenSequence chains tweens
 * by taking over the completion of each to create the next.
 */
#include "engine/core/tween.h"

#include <tweeny/easing.h>

#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/game_object.h"

namespace engine {

float Evaluate(Ease ease, float t) {
  using namespace tweeny;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::OutBack:
      // Run from 0 to 1, the easings return a fraction that ApplyAt scales. The Back ones leave
      // that range on the way, so a setter can get values beyond either end.
      return easing::backOut.run(t, 0.f, 1.f);
    case Ease::InBack:
      return easing::backIn.run(t, 0.f, 1.f);
    case Ease::InOutQuad:
      return easing::quadraticInOut.run(t, 0.f, 1.f);
    case Ease::OutQuad:
      return easing::quadraticOut.run(t, 0.f, 1.f);
    case Ease::InQuad:
      return easing::quadraticIn.run(t, 0.f, 1.f);
    case Ease::InOutSine:
      return easing::sinusoidalInOut.run(t, 0.f, 1.f);
  }
  return t;
}

// Without `complete` the value stays where it is and nothing is reported. A tween completed during
// its delay has no from_ and to_ yet, so it sets nothing but still runs onComplete_.
void Tween::Kill(bool complete) {
  if (finished_) return;
  if (!target_.Alive()) {  // nothing left to set or to report
    finished_ = true;
    return;
  }
  if (complete && started_) ApplyAt(backwards_ ? 0.f : 1.f);
  // Set before the callback, so that a Kill made from inside it returns at once instead of
  // completing twice.
  finished_ = true;
  if (complete && onComplete_) onComplete_();
}

void Tween::ApplyAt(float fraction) {
  // The end is hit exactly, whatever rounding the easing has. From 10 to 20 with OutQuad, fraction
  // 0.5 gives e = 0.75 and sets 17.5.
  float e = fraction >= 1.f ? 1.f : Evaluate(ease_, fraction);
  set_(from_ + (to_ - from_) * e);
}

bool Tween::Advance(float dt) {
  if (finished_) return false;
  if (!target_.Alive()) {  // killed with its target, without completion
    finished_ = true;
    return false;
  }
  if (!started_) {
    delay_ -= dt;
    if (delay_ > 0) return true;
    // With 0.1 s of delay left and a step of 0.25 s, delay_ becomes -0.15 and the tween starts
    // 0.15 s in.
    dt = -delay_;  // time left over after the delay counts
    started_ = true;
    from_ = get_();
    to_ = resolveEnd_(from_);
  }
  elapsed_ += dt;
  // One long step can end several loops: 2.5 s over a duration of 1 s ends two and leaves 0.5 s
  // for the third. A negative loops_ never meets the end test.
  while (true) {
    if (duration_ <= 0 || elapsed_ >= duration_) {
      ApplyAt(backwards_ ? 0.f : 1.f);
      ++loopsDone_;
      if (loops_ >= 0 && loopsDone_ >= loops_) {
        finished_ = true;
        if (onComplete_) onComplete_();
        return false;
      }
      elapsed_ = duration_ > 0 ? elapsed_ - duration_ : 0;
      if (loopType_ == LoopType::Yoyo) {
        backwards_ = !backwards_;
      } else if (loopType_ == LoopType::Incremental) {
        // Shifts the range by its own length: 0 to 10 is followed by 10 to 20.
        Vec3 change = to_ - from_;
        from_ = to_;
        to_ = to_ + change;
      }
      if (duration_ <= 0) return true;  // an endless zero-length loop: once a frame
      continue;
    }
    float f = elapsed_ / duration_;
    ApplyAt(backwards_ ? 1.f - f : f);
    return true;
  }
}

// The reference stays good while tweens_ grows, since the vector holds pointers; it lasts until
// Update erases the finished tween.
Tween& Tweens::Add(Object& target, const GameObject* owner, float duration) {
  auto t = std::make_shared<Tween>();
  t->target_ = RefBase(&target);
  t->owner_ = owner;
  t->duration_ = duration;
  tweens_.push_back(t);
  return *t;
}

Tween& Tweens::Move(GameObject& target, Vec3 to, float duration) {
  Tween& t = Add(target, &target, duration);
  // The lambdas hold a bare pointer, which is why Advance and Kill check target_ before they call
  // them.
  GameObject* g = &target;
  t.get_ = [g] { return g->position(); };
  t.set_ = [g](Vec3 v) { g->SetPosition(v); };
  t.resolveEnd_ = [to](Vec3) { return to; };
  return t;
}

Tween& Tweens::LocalMove(GameObject& target, Vec3 to, float duration) {
  Tween& t = Add(target, &target, duration);
  GameObject* g = &target;
  t.get_ = [g] { return g->localPosition; };
  t.set_ = [g](Vec3 v) { g->localPosition = v; };
  t.resolveEnd_ = [to](Vec3) { return to; };
  return t;
}

Tween& Tweens::Rotate(GameObject& target, Vec3 to, float duration, RotateMode mode) {
  Tween& t = Add(target, &target, duration);
  GameObject* g = &target;
  t.get_ = [g] { return g->localEulerAngles; };
  t.set_ = [g](Vec3 v) { g->localEulerAngles = v; };
  t.resolveEnd_ = [to, mode](Vec3 from) {
    if (mode == RotateMode::FastBeyond360) return to;
    // From 350 to 10 the difference is -340, which becomes +20, so the end is 370 and not 10.
    auto shortest = [](float a, float b) {
      float d = std::fmod(b - a, 360.f);
      if (d > 180.f) d -= 360.f;
      if (d < -180.f) d += 360.f;
      return a + d;
    };
    return Vec3{shortest(from.x, to.x), shortest(from.y, to.y), shortest(from.z, to.z)};
  };
  return t;
}

Tween& Tweens::Scale(GameObject& target, Vec3 to, float duration) {
  Tween& t = Add(target, &target, duration);
  GameObject* g = &target;
  t.get_ = [g] { return g->localScale; };
  t.set_ = [g](Vec3 v) { g->localScale = v; };
  t.resolveEnd_ = [to](Vec3) { return to; };
  return t;
}

Tween& Tweens::Float(Object& target, float from, float to, float duration,
                     std::function<void(float)> setter) {
  // A target that is no GameObject gets a null owner, so Tweens::Kill does not find its tweens.
  Tween& t = Add(target, dynamic_cast<const GameObject*>(&target), duration);
  t.get_ = [from] { return Vec3{from, 0, 0}; };
  t.set_ = [setter = std::move(setter)](Vec3 v) { setter(v.x); };
  t.resolveEnd_ = [to](Vec3) { return Vec3{to, 0, 0}; };
  return t;
}

int Tweens::Kill(const GameObject& target, bool complete) {
  int n = 0;
  // A completion may add tweens and so reallocate tweens_; the copy keeps the loop valid. Killed
  // tweens stay in tweens_ until the next Update.
  auto snapshot = tweens_;
  for (auto& t : snapshot)
    if (t->owner_ == &target && t->active()) {
      t->Kill(complete);
      ++n;
    }
  return n;
}

TweenSequence::TweenSequence(GameObject& target) : target_(&target) {}

TweenSequence& TweenSequence::Then(Step step) {
  steps_.push_back(std::move(step));
  return *this;
}

namespace {
// Runs step `next` and passes itself on through that tween's completion. If the target is gone the
// chain ends without calling `done`; with no steps left, `done` runs at once.
void PlayStep(Tweens& tweens, std::shared_ptr<const std::vector<TweenSequence::Step>> steps,
              size_t next, Ref<GameObject> target, std::function<void()> done) {
  GameObject* object = target.get();
  if (!object) return;
  if (next == steps->size()) {
    if (done) done();
    return;
  }
  Tween& tween = (*steps)[next](tweens, *object);
  // A tween has one completion, so this replaces any the step set. The lambda shares ownership of
  // the steps but only refers to `tweens`, which must outlive the chain.
  tween.OnComplete([&tweens, steps, next, target, done = std::move(done)] {
    PlayStep(tweens, steps, next + 1, target, done);
  });
}
}  // namespace

// Moves the steps out, so the sequence object may go away while they play. A second Play without
// new steps just calls `done`.
void TweenSequence::Play(Tweens& tweens, std::function<void()> done) {
  auto steps = std::make_shared<const std::vector<Step>>(std::move(steps_));
  steps_.clear();
  PlayStep(tweens, std::move(steps), 0, target_, std::move(done));
}

void Tweens::Update(const Clock& clock) {
  // Tweens created during this step (a completion that starts another) run
  // from the next one.
  auto snapshot = tweens_;
  for (auto& t : snapshot)
    t->Advance(t->ignoreTimeScale_ ? clock.unscaledDeltaTime : clock.deltaTime);
  // Erased only after the pass, when no Advance is under way; this also removes tweens ended by
  // Kill.
  std::erase_if(tweens_, [](const auto& t) { return t->finished_; });
}

}  // namespace engine
