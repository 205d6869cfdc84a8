#include "engine/ui/ui_system.h"

#include <cmath>

#include "engine/ui/graphic.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect.h"

namespace engine::ui {
namespace {
using platform::InputEvent;

// A widget can be disabled or go away between the events of one press, so handlers are looked up
// through here instead of being stored in Press. Null means there is nobody to tell.
PointerHandler* Live(const Ref<Component>& r) {
  Component* c = r.get();
  return c && c->isActiveAndEnabled() ? AsHandler(c) : nullptr;
}

GameObject* HitObject(Engine& engine, Vec2 p) {
  Graphic* g = HitTest(engine, p);
  return g ? &g->gameObject() : nullptr;
}
}  // namespace

UiSystem::UiSystem(Engine& engine, platform::Platform& platform)
    : engine_(engine), platform_(platform), focus_(engine) {
  platform_.SetFrameDrawer([this](platform::Graphics& g) {
    DrawInterface(engine_, g);
    focus_.Draw(g);
  });
  inputHook_ = engine_.AddHook(FramePhase::BeforeUpdate, [this] {
    platform_.NewFrame();
    for (const InputEvent& e : platform_.TakeInput()) Dispatch(e);
    contacts_.Step(engine_);
  });
  drawHook_ = engine_.AddHook(FramePhase::Draw, [this] {
    if (platform_.drawsEveryFrame()) platform_.DrawFrame();
    // Once a scene has shown its first frame, its panels' pictures are made
    // beside the next ones.
    if (engine_.activeScene() && engine_.scenesBuilt() != preparedScene_) {
      preparedScene_ = engine_.scenesBuilt();
      // What was prepared for this first frame and not drawn may go again.
      platform_.graphics().FirstFrameDrawn();
      PreparePanels(engine_, platform_.graphics());
    }
    if (!ahead_) {
      const std::string name = engine_.TakeSceneToPrepare();
      if (!name.empty()) ahead_ = engine_.BuildDetached(name);
      aheadPrepared_ = false;
      aheadAsked_ = engine_.scenesBuilt();
    } else if (!aheadPrepared_) {
      PreparePictures(*ahead_, platform_.graphics(), true);
      aheadPrepared_ = true;
    } else if (engine_.scenesBuilt() == aheadAsked_) {
      engine_.KeepBuilt(std::move(ahead_));  // its load takes it as it is
    } else {
      ahead_.reset();  // the screen that asked for it has gone already
    }
  });
}

// Both hooks and the frame drawer capture `this`, so they must be taken back before the object is
// gone.
UiSystem::~UiSystem() {
  engine_.RemoveHook(inputHook_);
  engine_.RemoveHook(drawHook_);
  platform_.SetFrameDrawer({});
}

void UiSystem::Dispatch(const InputEvent& e) {
  switch (e.type) {
    case InputEvent::Type::PointerDown:
      PointerDown(e.pointer, e.position);
      break;
    case InputEvent::Type::PointerMove:
      PointerMove(e.pointer, e.position);
      break;
    case InputEvent::Type::PointerUp:
      PointerUp(e.pointer, e.position);
      break;
    case InputEvent::Type::Wheel:
      if (Component* c = FindHandler(HitObject(engine_, e.position), PointerKind::Scroll))
        AsHandler(c)->OnScroll(e.wheel);
      break;
    case InputEvent::Type::Text:
      if (InputField* f = InputField::Focused()) f->Type(e.text);
      break;
    case InputEvent::Type::KeyDown:
      if (InputField* f = InputField::Focused()) {
        using platform::Key;
        if (e.key == Key::Backspace) f->Backspace();
        if (e.key == Key::Return) f->Blur();
        // Typing keeps the other keys (a space arrives as text); Escape, Tab
        // and the arrows leave the field and go on to the ring.
        if (e.key == Key::Backspace || e.key == Key::Return || e.key == Key::Space ||
            e.key == Key::Other)
          break;
        f->Blur();
      }
      focus_.OnKey(e.key);
      break;
  }
}

void UiSystem::PointerDown(int64_t id, Vec2 p) {
  focus_.Hide();
  GameObject* hit = HitObject(engine_, p);
  // A press anywhere but on the focused field ends its editing.
  if (InputField* f = InputField::Focused())
    if (!hit || (hit != &f->gameObject() && !hit->IsDescendantOf(f->gameObject()))) f->Blur();
  Press press;
  press.press = FindHandler(hit, PointerKind::Press);
  press.drag = FindHandler(hit, PointerKind::Drag);
  press.start = press.last = p;
  presses_[id] = press;
  if (PointerHandler* h = Live(press.press)) h->OnPointerDown(p);
}

void UiSystem::PointerMove(int64_t id, Vec2 p) {
  auto it = presses_.find(id);
  // Moves without a press, such as hovering, are ignored.
  if (it == presses_.end()) return;
  Press& s = it->second;
  // Travel is measured from the start, so slow movement adds up. A move of (6, 8) is exactly 10
  // and not yet a drag; (8, 8) is about 11.3 and is.
  if (!s.dragging && Live(s.drag) &&
      std::hypot(p.x - s.start.x, p.y - s.start.y) > kDragThreshold) {
    s.dragging = true;
    // The pressed widget gets its OnPointerUp here, and clearing the flag keeps PointerUp from
    // sending a second one. A widget that takes both press and drag, like a slider, stays
    // eligible.
    if (s.press.get() != s.drag.get()) {  // dragging a list away from a button cancels its tap
      s.eligibleForClick = false;
      if (PointerHandler* h = Live(s.press)) h->OnPointerUp(p);
    }
    if (PointerHandler* d = Live(s.drag)) d->OnBeginDrag(p);
  }
  if (s.dragging)
    if (PointerHandler* d = Live(s.drag)) d->OnDrag(p, p - s.last);
  // Updated before a drag starts too, so the first OnDrag carries only the latest step: moves to x
  // 6 and then 14 from 0 give a delta of 8, not 14.
  s.last = p;
}

void UiSystem::PointerUp(int64_t id, Vec2 p) {
  auto it = presses_.find(id);
  if (it == presses_.end()) return;
  // Copied and erased before any handler runs, so the press is already over if a handler
  // dispatches further events.
  Press s = it->second;
  presses_.erase(it);
  if (s.eligibleForClick) {
    if (PointerHandler* h = Live(s.press)) {
      h->OnPointerUp(p);
      // Released over the same widget: a tap.
      if (FindHandler(HitObject(engine_, p), PointerKind::Press) == s.press.get()) h->OnClick();
    }
  }
  if (s.dragging)
    if (PointerHandler* d = Live(s.drag)) d->OnEndDrag(p);
}

std::optional<Vec2> TapPoint(Engine& engine, GameObject& object, std::string& why) {
  if (!object.activeInHierarchy()) {
    why = object.Path() + " is hidden";
    return std::nullopt;
  }
  Vec2 p = WorldCenter(object);
  Graphic* top = HitTest(engine, p);
  if (!top) {
    why = object.Path() + " takes no taps (nothing that accepts taps is at its centre)";
    return std::nullopt;
  }
  GameObject& hit = top->gameObject();
  if (&hit != &object && !hit.IsDescendantOf(object)) {
    // Two objects may share a path (two banners of one name): say which is on top.
    why = object.Path() + " is covered by " +
          (hit.Path() == object.Path() ? "another object of the same path" : hit.Path());
    return std::nullopt;
  }
  // `why` is written only on failure and keeps its old text here.
  return p;
}

}  // namespace engine::ui
