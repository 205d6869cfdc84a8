#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/platform/input.h"
#include "engine/platform/platform.h"
#include "engine/ui/collider.h"
#include "engine/ui/focus_ring.h"

namespace engine::ui {

// Ties the interface to the engine's frame: before the components' frame step
// it hands the platform's input to the widgets and reports trigger contacts;
// at the drawing point it draws the frame (in a window; headless, only a
// capture draws unless the platform draws every frame). One exists at a time,
// between an engine and a platform.
class UiSystem {
 public:
  // Pointer travel, in canvas units, after which a press becomes a drag.
  static constexpr float kDragThreshold = 10;

  UiSystem(Engine& engine, platform::Platform& platform);
  ~UiSystem();
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;

  // Hands one input event to the widgets now (the hook does this with the
  // platform's queue each frame).
  void Dispatch(const platform::InputEvent& e);
  FocusRing& focusRing() { return focus_; }

 private:
  struct Press {
    Ref<Component> press;  // the widget that was pressed
    Ref<Component> drag;   // the widget that the pointer would drag
    Vec2 start, last;
    bool dragging = false;
    bool eligibleForClick = true;
  };
  void PointerDown(int64_t id, Vec2 p);
  void PointerMove(int64_t id, Vec2 p);
  void PointerUp(int64_t id, Vec2 p);

  Engine& engine_;
  platform::Platform& platform_;
  int inputHook_ = 0, drawHook_ = 0;
  int preparedScene_ = 0;  // the scene whose panels were prepared last (Engine::scenesBuilt)
  // A scene asked for ahead (Engine::PrepareScene): built in one frame, its
  // pictures asked for in the next, kept for its load in the one after
  // (Engine::KeepBuilt), so that no frame takes two of them.
  std::unique_ptr<GameObject> ahead_;
  bool aheadPrepared_ = false;
  int aheadAsked_ = 0;  // the scene that asked for it (Engine::scenesBuilt)
  std::map<int64_t, Press> presses_;
  TriggerContacts contacts_;
  FocusRing focus_;
};

// Where a tap on an object would land: the centre of its rect, provided the
// tap target there is the object or lies inside it. Otherwise nullopt, with
// the reason (hidden, covered by another object, takes no taps).
std::optional<Vec2> TapPoint(Engine& engine, GameObject& object, std::string& why);

}  // namespace engine::ui
