/*
 * Moves points between an object's local units and the canvas. WorldQuad and WorldCenter send
 * local edges out through the world matrix. ToLocal inverts that matrix to bring a canvas point
 * in, and Contains compares the result with the untransformed edges, so a turned, scaled or
 * mirrored rect needs no special case.
 */
#include "engine/ui/rect.h"

#include <cmath>

namespace engine::ui {
namespace {
struct Edges {
  float l = 0, b = 0, r = 0, t = 0;
};
Edges EdgesOf(const GameObject& g) {
  if (const Rect* rect = g.GetComponent<Rect>())
    return {rect->left(), rect->bottom(), rect->right(), rect->top()};
  return {};
}
Vec2 Flat(Vec3 v) {
  return {v.x, v.y};
}
}  // namespace

platform::Quad WorldQuad(const GameObject& object, float left, float bottom, float right,
                         float top) {
  Affine m = object.WorldMatrix();
  return {{Flat(m.Apply({left, bottom, 0})), Flat(m.Apply({right, bottom, 0})),
           Flat(m.Apply({right, top, 0})), Flat(m.Apply({left, top, 0}))}};
}

platform::Quad WorldQuad(const GameObject& object) {
  Edges e = EdgesOf(object);
  return WorldQuad(object, e.l, e.b, e.r, e.t);
}

Vec2 WorldCenter(const GameObject& object) {
  Edges e = EdgesOf(object);
  return Flat(object.WorldMatrix().Apply({(e.l + e.r) * 0.5f, (e.b + e.t) * 0.5f, 0}));
}

bool ToLocal(const GameObject& object, Vec2 canvasPoint, Vec2& local) {
  Affine m = object.WorldMatrix();
  // Only the xy part matters on the canvas; invert that 2x2 block.
  float a = m.m[0][0], b = m.m[0][1], c = m.m[1][0], d = m.m[1][1];
  float det = a * d - b * c;
  // For plain scaling the determinant is the product of the two scales, so 0.00003 on both axes
  // gives 9e-10 and is refused. `local` is then left untouched.
  if (std::fabs(det) < 1e-9f) return false;
  float x = canvasPoint.x - m.t.x, y = canvasPoint.y - m.t.y;
  local = {(d * x - b * y) / det, (-c * x + a * y) / det};
  return true;
}

bool Contains(const GameObject& object, Vec2 canvasPoint) {
  Vec2 p;
  if (!ToLocal(object, canvasPoint, p)) return false;
  Edges e = EdgesOf(object);
  // The edges themselves count as inside.
  return p.x >= e.l && p.x <= e.r && p.y >= e.b && p.y <= e.t;
}

}  // namespace engine::ui
