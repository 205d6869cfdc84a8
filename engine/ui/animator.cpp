/*
 * Moves a game object through key frames. Play selects a state and applies its first pose at once;
 * Update then advances the time, and Sample writes the pose for it, skipping empty tracks.
 */
#include "engine/ui/animator.h"

#include <cmath>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine::ui {
namespace {
Vec3 At(const std::vector<AnimationKey>& keys, float t) {
  // Needs at least one key, and keys in ascending time; times outside the track hold its first or
  // last value.
  if (t <= keys.front().time) return keys.front().value;
  for (size_t i = 1; i < keys.size(); ++i)
    if (t < keys[i].time) {
      const AnimationKey &a = keys[i - 1], &b = keys[i];
      float span = b.time - a.time;
      return Vec3::Lerp(a.value, b.value, span > 0 ? (t - a.time) / span : 1);
    }
  return keys.back().value;
}
}  // namespace

void Animator::Play(int id) {
  if (!states_.count(id)) {
    Log("Animator on " + gameObject().name() + " has no state " + std::to_string(id));
    return;
  }
  current_ = id;
  time_ = 0;
  playing_ = true;
  Sample();
}

void Animator::Update() {
  if (!playing_) return;
  const AnimationState& s = states_.at(current_);
  time_ += Engine::Current().clock().deltaTime;
  if (time_ >= s.duration) {
    if (s.loop && s.duration > 0) {
      // Keeps the overshoot: with a duration of 2, time 2.5 becomes 0.5. The test for a positive
      // duration avoids fmod by zero, which gives NaN.
      time_ = std::fmod(time_, s.duration);
    } else {
      // Stopping at exactly the duration lets the Sample below apply the final pose.
      time_ = s.duration;
      playing_ = false;
    }
  }
  Sample();
}

void Animator::Sample() {
  const AnimationState& s = states_.at(current_);
  GameObject& g = gameObject();
  if (!s.position.empty()) g.localPosition = At(s.position, time_);
  if (!s.scale.empty()) g.localScale = At(s.scale, time_);
  if (!s.rotation.empty()) g.localEulerAngles = At(s.rotation, time_);
}

}  // namespace engine::ui
