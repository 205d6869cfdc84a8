#pragma once
// What a child's finger meets on the canvas: the size a tappable shows and
// whether an object takes taps. Shared by the size guards.
#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/platform/graphics.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/rect.h"

namespace testing_support {

// A child's fingertip on a phone: the smaller side of anything tappable, in
// canvas units (the 1080-unit canvas is about 7 cm wide).
inline constexpr float kSmallestTappable = 120;

struct Size {
  float w, h;
};

// What a child sees of a tappable on the canvas: its rect, or the picture
// fitted inside it when the picture keeps its shape.
inline Size CanvasSize(const engine::GameObject& object, engine::platform::Graphics& g) {
  engine::platform::Quad q = engine::ui::WorldQuad(object);
  const auto* image = object.GetComponent<engine::ui::Image>();
  const auto* rect = object.GetComponent<engine::ui::Rect>();
  if (image && rect && image->preserveAspect && !image->sprite.path.empty()) {
    const engine::Vec2 n = g.PictureSize(image->sprite.path);
    if (n.x > 0 && n.y > 0) {
      const float k = std::min(rect->size.x / n.x, rect->size.y / n.y);
      const engine::Vec2 c{(rect->left() + rect->right()) / 2, (rect->bottom() + rect->top()) / 2};
      q = engine::ui::WorldQuad(object, c.x - n.x * k / 2, c.y - n.y * k / 2, c.x + n.x * k / 2,
                                c.y + n.y * k / 2);
    }
  }
  float l = q.p[0].x, r = l, b = q.p[0].y, t = b;
  for (const engine::Vec2& p : q.p) {
    l = std::min(l, p.x), r = std::max(r, p.x), b = std::min(b, p.y), t = std::max(t, p.y);
  }
  return {r - l, t - b};
}

inline bool TakesTaps(const engine::GameObject& g) {
  for (size_t i = 0; i < g.componentCount(); ++i)
    if (auto* h = dynamic_cast<const engine::ui::PointerHandler*>(g.component(i)))
      if (h->HandlesPress()) return true;
  return false;
}

}  // namespace testing_support
