#pragma once
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_handler.h"

namespace engine::ui {

// A horizontal slider over its object's rect: pressing or dragging sets the
// value from the pointer's place along the rect. Its fill image shows the
// value as a fill amount, and its handle (a child) moves along the rect.
class Slider : public Component, public PointerHandler {
 public:
  float minValue = 0, maxValue = 1;
  Ref<Image> fill;
  Ref<GameObject> handle;

  float value() const { return value_; }
  // Held within min..max; listeners hear every change.
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  void AddListener(std::function<void(float)> fn) { listeners_.push_back(std::move(fn)); }
  void RemoveAllListeners() { listeners_.clear(); }

  void OnEnable() override { UpdateLook(); }
  bool HandlesPress() const override { return true; }
  bool HandlesDrag() const override { return true; }
  void OnPointerDown(Vec2 p) override { SetFromPointer(p); }
  void OnDrag(Vec2 p, Vec2) override { SetFromPointer(p); }

 private:
  void SetFromPointer(Vec2 p);
  void UpdateLook();
  float value_ = 0;
  std::vector<std::function<void(float)>> listeners_;
};

}  // namespace engine::ui
