#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/platform/graphics.h"

namespace engine::ui {

// Something drawn in its object's rect, in hierarchy order.
class Graphic : public Component {
 public:
  Color color = Color::White();
  // A shown graphic that accepts taps is a tap target and blocks what lies
  // under it; the tap goes to the nearest widget at or above it.
  bool acceptsTaps = false;
  // Multiplied into the colour by the widget that owns the look (a pressed
  // button); white when nothing does.
  Color stateTint = Color::White();

  virtual void Draw(platform::Graphics& /*g*/) {}
  Color drawnColor() const {
    return {color.r * stateTint.r, color.g * stateTint.g, color.b * stateTint.b,
            color.a * stateTint.a};
  }
};

}  // namespace engine::ui
