#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/platform/graphics.h"

namespace engine::ui {

// A 2D box on the canvas that takes part in contacts: its own size, or its
// object's Rect when the size is zero, moved by an offset and turned and
// scaled with the object. When two shown colliders start to overlap and at
// least one is a trigger, every active component of both objects hears
// OnTriggerEnter2D(other object), once per entry.
class Collider2D : public Component {
 public:
  bool isTrigger = false;
  Vec2 size;
  Vec2 offset;

  platform::Quad WorldShape() const;
};

// Whether two convex quads overlap (touching edges count).
bool Overlaps(const platform::Quad& a, const platform::Quad& b);

// The contacts of the last frame, so each entry is reported once.
class TriggerContacts {
 public:
  void Step(Engine& engine);
  size_t touching() const { return touching_.size(); }

 private:
  struct Pair {
    Ref<Collider2D> a, b;
  };
  std::vector<Pair> touching_;
};

}  // namespace engine::ui
