#pragma once
#include <map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine::ui {

struct AnimationKey {
  float time = 0;  // seconds from the state's start
  Vec3 value;
};

// One state: key frames of the object's local position, scale and Euler
// angles (an empty track leaves that part alone), linearly interpolated.
struct AnimationState {
  float duration = 1;
  bool loop = false;
  std::vector<AnimationKey> position, scale, rotation;
};

// A minimal animator: states by identifier, one playing at a time, advanced
// by scaled frame time while the animator is enabled.
class Animator : public Component {
 public:
  void AddState(int id, AnimationState state) { states_[id] = std::move(state); }
  // Plays a state from its start; an unknown identifier is logged and ignored.
  void Play(int id);
  int currentState() const { return current_; }
  float stateTime() const { return time_; }
  bool isPlaying() const { return playing_; }

  void Update() override;

 private:
  void Sample();
  std::map<int, AnimationState> states_;
  int current_ = -1;
  float time_ = 0;
  bool playing_ = false;
};

}  // namespace engine::ui
