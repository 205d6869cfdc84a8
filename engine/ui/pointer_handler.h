#pragma once
#include "engine/core/math.h"

namespace engine::ui {

// What a widget does with the pointer. The interface finds the tap target
// (the topmost shown graphic that accepts taps) and hands each kind of event
// to the nearest active widget at or above it that handles that kind.
// Positions are canvas points.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual bool HandlesPress() const { return false; }
  virtual bool HandlesDrag() const { return false; }
  virtual bool HandlesScroll() const { return false; }

  virtual void OnPointerDown(Vec2 /*p*/) {}
  // The press ended (released, or taken over by a drag of another widget).
  virtual void OnPointerUp(Vec2 /*p*/) {}
  // Pressed and released over the same widget without dragging away.
  virtual void OnClick() {}
  virtual void OnBeginDrag(Vec2 /*p*/) {}
  virtual void OnDrag(Vec2 /*p*/, Vec2 /*delta*/) {}
  virtual void OnEndDrag(Vec2 /*p*/) {}
  // Wheel steps, y up.
  virtual void OnScroll(Vec2 /*steps*/) {}
};

}  // namespace engine::ui
