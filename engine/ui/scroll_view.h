#pragma once
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/pointer_handler.h"

namespace engine::ui {

// A scrolling viewport: its object's rect shows a window onto its content (a
// child with a Rect), which drags and wheel steps move along the enabled axes.
// The content is held inside the viewport: its top-left edge never comes
// inside the viewport's, nor its bottom-right edge when it is larger. Drawing
// and taps are clipped to the viewport.
class ScrollView : public Component, public PointerHandler {
 public:
  Ref<GameObject> content;
  bool horizontal = false;
  bool vertical = true;
  bool clip = true;
  float wheelStep = 80;  // canvas units per wheel step

  // Moves the content by a canvas-unit offset in the viewport's space, held
  // inside the limits.
  void ScrollBy(Vec2 delta);
  // Puts the content back inside the limits (after its size changed).
  void Clamp();
  // Scrolled distance from the top (y) and from the left (x), in canvas units.
  Vec2 offset() const;

  void OnEnable() override { Clamp(); }
  bool HandlesDrag() const override { return true; }
  bool HandlesScroll() const override { return true; }
  void OnDrag(Vec2 p, Vec2 delta) override;
  void OnScroll(Vec2 steps) override { ScrollBy({-steps.x * wheelStep, -steps.y * wheelStep}); }
};

// The nearest scroll view that holds the object in its content; nullptr
// when there is none.
ScrollView* EnclosingScrollView(GameObject& object);

}  // namespace engine::ui
