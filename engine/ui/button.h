#pragma once
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handler.h"

namespace engine::ui {

// A tappable button. Its taps come through its own image (or a child's), so
// the object needs a graphic that accepts taps. Listeners run in the order
// they were added. A disabled button (SetEnabled(false)) ignores taps, while
// its image still blocks what lies under it, and shows faded. While pressed,
// its target graphic is darkened.
//
// Copying the button (Engine::Instantiate) copies its listeners.
class Button : public Component, public PointerHandler {
 public:
  void AddListener(std::function<void()> fn) { listeners_.push_back(std::move(fn)); }
  void RemoveAllListeners() { listeners_.clear(); }
  size_t listenerCount() const { return listeners_.size(); }
  // Runs the listeners as a tap does; nothing while the button is hidden or
  // disabled.
  void Click();
  bool pressed() const { return pressed_; }

  // A way back (a panel's close button, a screen's way home): Escape and the
  // back key tap the topmost one a tap can reach (see FocusRing).
  bool back = false;
  Color pressedTint{0.78f, 0.78f, 0.78f, 1};
  Color disabledTint{1, 1, 1, 0.45f};
  // The look darkened while pressed; the object's own graphic when empty.
  Ref<Graphic> targetGraphic;

  bool HandlesPress() const override { return true; }
  void OnPointerDown(Vec2 p) override;
  void OnPointerUp(Vec2 p) override;
  void OnClick() override { Click(); }
  void OnEnable() override { SetPressed(false); }
  void OnEnabledChanged() override { SetPressed(false); }  // faded while switched off
  void OnDisable() override;

 private:
  void SetPressed(bool on);
  std::vector<std::function<void()>> listeners_;
  bool pressed_ = false;
};

}  // namespace engine::ui
