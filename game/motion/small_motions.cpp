/*
 * Per-frame motions for single objects: a scale pulse, a steady spin and a rise that starts over.
 * Each Update moves its object by the clock's `deltaTime`, so speeds don't depend on the frame
 * rate. The pulse steps through MoveTowards and leaves its rest to a coroutine, with `canScale`
 * and `canWait` passing control between the two.
 */
#include "game/motion/small_motions.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game {

using engine::Vec3;

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
  const Vec3 d = to - from;
  // The step runs along the whole vector, not per axis: from scale 1 to 0.9 on all three axes is
  // 0.173, about 0.35 s at speed 0.5.
  const float distance = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  // Returns `to` itself, which lets ScalePingPong test for arrival with ==.
  if (distance <= maxStep || distance == 0) return to;
  return from + d * (maxStep / distance);
}

namespace {
float DeltaTime() {
  return engine::Engine::Current().clock().deltaTime;
}
}  // namespace

// ---- ScalePingPong ----

void ScalePingPong::Start() {
  started_ = true;
  rests_ = canWait;
  canScale = true;
  InitialScale = gameObject().localScale;
  TargetScale = InitialScale * 0.9f;
}

void ScalePingPong::OnEnable() {
  // Both flags are false after Start only while a rest is pending.
  if (started_ && !canScale && !canWait) {
    canScale = true;
    canWait = rests_;
  }
}

void ScalePingPong::Update() {
  engine::GameObject& g = gameObject();
  if (canScale && !isUp) {
    g.localScale = MoveTowards(g.localScale, TargetScale, MoveSpeed * DeltaTime());
    if (g.localScale == TargetScale) isUp = true;
  } else if (canScale && isUp) {
    g.localScale = MoveTowards(g.localScale, InitialScale, MoveSpeed * DeltaTime());
    if (g.localScale == InitialScale) {
      isUp = false;
      if (canWait) canScale = false;
    }
  }
  if (!canScale && canWait) {
    // Cleared so that the next frames don't start a second rest; ScaleWait sets it again.
    canWait = false;
    StartCoroutine(ScaleWait());
  }
}

engine::Routine ScalePingPong::ScaleWait() {
  co_await engine::WaitRealtime(waitTime);
  canScale = true;
  canWait = true;
}

// ---- Rotate ----

void Rotate::Start() {
  angle = gameObject().localEulerAngles;
}

void Rotate::Update() {
  // Kept within one turn, so that it never loses precision however long it runs.
  angle.y = std::fmod(angle.y + 100 * DeltaTime(), 360.0f);
  gameObject().localEulerAngles = angle;
}

// ---- CatMove ----

engine::ui::Text* CatMove::LapLabel() const {
  engine::GameObject* first = gameObject().child(0);
  return first ? first->GetComponent<engine::ui::Text>() : nullptr;
}

void CatMove::Update() {
  engine::GameObject& g = gameObject();
  Vec3 p = g.position();
  p.y += DeltaTime();
  g.SetPosition({p.x, p.y, 0});
  if (p.y <= 4) return;
  if (engine::ui::Text* label = LapLabel()) {
    // A label that holds no number counts as 0.
    int32_t laps = 0;
    const std::string& t = label->text;
    auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), laps);
    // The whole label must be a number: "7" becomes "8", but "7 laps", an empty label or a number
    // too big for int32_t becomes "1".
    if (error != std::errc() || end != t.data() + t.size()) laps = 0;
    label->text = std::to_string(laps < INT32_MAX ? laps + 1 : laps);
  }
  engine::Random& random = engine::Engine::Current().random();
  if (auto* image = g.GetComponent<engine::ui::Image>())
    image->color = random.ColorHSV(0, 1, 0, 1, 0, 1);
  g.SetPosition({p.x, -4, 0});
}

}  // namespace game
