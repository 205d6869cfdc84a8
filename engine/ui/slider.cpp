/*
 * Turns a pointer's place into a value, and the value into the fill amount and handle position.
 * SetValue goes through SetValueWithoutNotify, which clamps and updates the look, and calls the
 * listeners only if the clamped value differs from the old one.
 */
#include "engine/ui/slider.h"

#include <algorithm>

#include "engine/ui/rect.h"

namespace engine::ui {

void Slider::SetValueWithoutNotify(float v) {
  // The limits may run backwards, but std::clamp needs them ordered. From 10 down to 0, a press a
  // quarter along gives 7.5.
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  value_ = std::clamp(v, lo, hi);
  UpdateLook();
}

void Slider::SetValue(float v) {
  float before = value_;
  SetValueWithoutNotify(v);
  if (value_ == before) return;
  // Iterating over a copy lets a listener add or clear listeners during the loop.
  auto snapshot = listeners_;
  for (auto& fn : snapshot) fn(value_);
}

void Slider::SetFromPointer(Vec2 p) {
  const Rect* rect = gameObject().GetComponent<Rect>();
  Vec2 local;
  if (!rect || rect->size.x <= 0 || !ToLocal(gameObject(), p, local)) return;
  float t = std::clamp((local.x - rect->left()) / rect->size.x, 0.0f, 1.0f);
  SetValue(minValue + (maxValue - minValue) * t);
}

void Slider::UpdateLook() {
  float span = maxValue - minValue;
  float t = span != 0 ? (value_ - minValue) / span : 0;
  if (Image* f = fill.get()) f->fillAmount = t;
  const Rect* rect = gameObject().GetComponent<Rect>();
  if (GameObject* h = handle.get(); h && rect) h->localPosition.x = rect->left() + rect->size.x * t;
}

}  // namespace engine::ui
