/*
 * Finds which shown colliders overlap and tells both objects when a pair starts to touch. Step
 * gathers the enabled colliders, takes their canvas quads from WorldShape, tests the pairs with
 * Overlaps and compares them with touching_, the pairs of the previous step. Listeners run last
 * and may destroy objects, so pairs are held as Refs and tested again before use.
 */
#include "engine/ui/collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/rect.h"

namespace engine::ui {

platform::Quad Collider2D::WorldShape() const {
  const GameObject& g = gameObject();
  Vec2 s = size;
  float cx = offset.x, cy = offset.y;
  // The Rect is used only when both axes are zero; a size of {0, 10} stays a box of no width.
  if (s.x == 0 && s.y == 0) {
    if (const Rect* r = g.GetComponent<Rect>()) {
      s = r->size;
      cx += (r->left() + r->right()) / 2;
      cy += (r->bottom() + r->top()) / 2;
    }
  }
  return WorldQuad(g, cx - s.x / 2, cy - s.y / 2, cx + s.x / 2, cy + s.y / 2);
}

bool Overlaps(const platform::Quad& a, const platform::Quad& b) {
  // Separating axes: the edge normals of both quads.
  for (const platform::Quad* q : {&a, &b})
    for (int i = 0; i < 4; ++i) {
      Vec2 e = q->p[(i + 1) % 4] - q->p[i];
      // The normal needs no unit length, since both quads are projected on the same one and only
      // compared with each other.
      Vec2 n{-e.y, e.x};
      if (n.x == 0 && n.y == 0) continue;
      float amin = INFINITY, amax = -INFINITY, bmin = INFINITY, bmax = -INFINITY;
      for (int k = 0; k < 4; ++k) {
        float pa = a.p[k].x * n.x + a.p[k].y * n.y, pb = b.p[k].x * n.x + b.p[k].y * n.y;
        amin = std::min(amin, pa), amax = std::max(amax, pa);
        bmin = std::min(bmin, pb), bmax = std::max(bmax, pb);
      }
      // One separating axis settles it. The strict comparison lets touching count: ranges 0..10
      // and 10..20 are not apart.
      if (amax < bmin || bmax < amin) return false;
    }
  return true;
}

namespace {
void TellEnter(GameObject& object, GameObject& other) {
  // Listed before any call, because a listener may change the object's components while the loop
  // runs.
  std::vector<Ref<Component>> listeners;
  for (size_t i = 0; i < object.componentCount(); ++i) listeners.emplace_back(object.component(i));
  Ref<GameObject> otherRef(other);
  for (auto& ref : listeners) {
    Component* c = ref.get();
    if (c && otherRef && c->isActiveAndEnabled()) c->OnTriggerEnter2D(other);
  }
}
}  // namespace

void TriggerContacts::Step(Engine& engine) {
  std::vector<Collider2D*> colliders;
  WalkShown(engine, [&](GameObject& g, const ClipBox*) {
    for (Collider2D* c : g.GetComponents<Collider2D>())
      if (c->enabled()) colliders.push_back(c);
  });
  std::vector<platform::Quad> shapes;
  shapes.reserve(colliders.size());
  for (Collider2D* c : colliders) shapes.push_back(c->WorldShape());

  std::vector<Pair> now, entered;
  for (size_t i = 0; i < colliders.size(); ++i)
    for (size_t j = i + 1; j < colliders.size(); ++j) {
      Collider2D *a = colliders[i], *b = colliders[j];
      if (!a->isTrigger && !b->isTrigger) continue;
      if (&a->gameObject() == &b->gameObject() || !Overlaps(shapes[i], shapes[j])) continue;
      // Matched in either order, since a change in the hierarchy can swap which collider is walked
      // first.
      bool was = std::any_of(touching_.begin(), touching_.end(), [&](const Pair& p) {
        return (p.a.get() == a && p.b.get() == b) || (p.a.get() == b && p.b.get() == a);
      });
      now.push_back({a, b});
      if (!was) entered.push_back({a, b});
    }
  // Stored before the listeners run; a pair that has parted drops out here and is reported again
  // at its next contact.
  touching_ = std::move(now);
  for (Pair& p : entered) {
    if (!p.a || !p.b) continue;
    GameObject& ga = p.a->gameObject();
    GameObject& gb = p.b->gameObject();
    Ref<GameObject> rb(gb);
    TellEnter(ga, gb);
    // The first call may have destroyed either object, so both are checked before the second.
    if (rb && p.a) TellEnter(gb, ga);
  }
}

}  // namespace engine::ui
