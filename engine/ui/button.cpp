#include "engine/ui/button.h"

#include "engine/core/game_object.h"

namespace engine::ui {

void Button::Click() {
  if (!isActiveAndEnabled()) return;
  // A listener may add listeners, hide the button or destroy its object:
  // every listener present at the tap runs, the added ones from the next tap.
  auto snapshot = listeners_;
  for (auto& fn : snapshot) fn();
}

void Button::SetPressed(bool on) {
  pressed_ = on;
  Graphic* look = targetGraphic ? targetGraphic.get() : gameObject().GetComponent<Graphic>();
  if (look) look->stateTint = on ? pressedTint : enabled() ? Color::White() : disabledTint;
}

void Button::OnPointerDown(Vec2) {
  SetPressed(true);
}
void Button::OnPointerUp(Vec2) {
  SetPressed(false);
}
void Button::OnDisable() {
  SetPressed(false);
}

}  // namespace engine::ui
