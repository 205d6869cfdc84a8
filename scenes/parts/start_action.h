#pragma once
#include <functional>

#include "engine/core/component.h"

namespace scenes {

// Runs an action before its first frame; scene content that must happen
// after the controllers placed before it in the hierarchy have started.
class StartAction : public engine::Component {
 public:
  std::function<void()> action;
  void Start() override {
    if (action) action();
  }
};

}  // namespace scenes
