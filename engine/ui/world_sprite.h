#pragma once
#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace engine::ui {

// A sprite in the scene rather than on an interface panel (the doll's hair,
// wings and frock). It draws like an Image (placed inside its rect when the
// sprite has a placement, else over its rect, or at its natural size when the
// object has no Rect). Like a scene sprite, it takes no taps by default.
class WorldSprite : public Graphic {
 public:
  WorldSprite() = default;
  explicit WorldSprite(Sprite s, Color c = Color::White()) : sprite(std::move(s)) { color = c; }
  Sprite sprite;
  void Draw(platform::Graphics& g) override;
};

}  // namespace engine::ui
