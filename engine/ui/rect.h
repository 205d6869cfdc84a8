#pragma once
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/platform/graphics.h"

namespace engine::ui {

// The layout rectangle of an interface object: a size in canvas units and the
// pivot (0..1 on each side, (0.5, 0.5) the centre) that sits at the object's
// position. The object's local position, scale (negative x mirrors) and
// rotation, and those of its parents, place it on the canvas.
class Rect : public Component {
 public:
  Rect() = default;
  explicit Rect(Vec2 s, Vec2 p = {0.5f, 0.5f}) : size(s), pivot(p) {}
  Vec2 size;
  Vec2 pivot{0.5f, 0.5f};

  // Local-space edges (before the object's transform).
  float left() const { return -pivot.x * size.x; }
  float right() const { return (1 - pivot.x) * size.x; }
  float bottom() const { return -pivot.y * size.y; }
  float top() const { return (1 - pivot.y) * size.y; }
};

// The object's rect on the canvas: its four corners after every transform up
// the hierarchy. An object without a Rect is a point (zero size).
platform::Quad WorldQuad(const GameObject& object);
// The corners of a part of the rect given in local units.
platform::Quad WorldQuad(const GameObject& object, float left, float bottom, float right,
                         float top);
// The canvas point at the centre of the object's rect.
Vec2 WorldCenter(const GameObject& object);
// Whether a canvas point lies inside the object's rect.
bool Contains(const GameObject& object, Vec2 canvasPoint);
// A canvas point in the object's local units; false when the object's
// transform cannot be inverted (a zero scale).
bool ToLocal(const GameObject& object, Vec2 canvasPoint, Vec2& local);

}  // namespace engine::ui
