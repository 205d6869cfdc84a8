#pragma once
#include "engine/core/component.h"

namespace game {

// Asks for the storage permission each time it is enabled.
class Permissions : public engine::Component {
 public:
  void OnEnable() override;
};

}  // namespace game
