#pragma once
#include <vector>

#include "engine/core/game_object.h"

namespace engine::ui {

// A component that shows some of its object's hidden children once its screen
// starts (an item's lock badge, chosen by its lock kinds). A screen looked at
// ahead (PreparePictures) is never started, so it asks the component which,
// and has their pictures made with the rest of the screen's first frame.
class ShownAtStart {
 public:
  virtual ~ShownAtStart() = default;
  // The hidden objects it expects to show, from what its fields say now;
  // asking changes nothing.
  virtual std::vector<GameObject*> ObjectsShownAtStart() const = 0;
};

}  // namespace engine::ui
