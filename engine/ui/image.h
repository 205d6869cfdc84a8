#pragma once
#include "engine/core/component.h"

namespace engine::ui {

// A picture or a plain colour box drawn in its object's rectangle.
class Image : public engine::Component {
 public:
  float fillAmount = 1.0f;  // 0..1: how much of a horizontal bar is drawn
};

}  // namespace engine::ui
