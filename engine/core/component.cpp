/*
 * Switches components on and off and hands their timed work to the current engine's scheduler,
 * with the component itself as the key for stopping it.
 */
#include "engine/core/component.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace engine {

// Only the switch is copied. The owner, cloner and lifecycle flags keep their defaults, so a copy
// goes through its own Awake and Start.
Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

Component::~Component() = default;

void Component::SetEnabled(bool on) {
  if (on == enabled_) return;
  enabled_ = on;
  OnEnabledChanged();
  if (!awoken_ || destroyed_ || !owner_->activeInHierarchy()) return;
  // The flag changes before the hook runs, so a nested SetEnabled sees the new state and OnEnable
  // and OnDisable stay paired.
  if (on && !onEnableCalled_) {
    onEnableCalled_ = true;
    OnEnable();
  } else if (!on && onEnableCalled_) {
    onEnableCalled_ = false;
    OnDisable();
  }
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroyed_ && owner_ && owner_->activeInHierarchy();
}

RoutineHandle Component::StartCoroutine(Routine routine) {
  return Engine::Current().scheduler().Start(*this, std::move(routine));
}

void Component::StopCoroutine(RoutineHandle handle) {
  Engine::Current().scheduler().Stop(handle);
}

void Component::StopAllCoroutines() {
  Engine::Current().scheduler().StopAllOf(this);
}

void Component::Invoke(std::function<void()> fn, float delay) {
  Engine::Current().scheduler().Invoke(*this, std::move(fn), delay);
}

void Component::CancelInvoke() {
  Engine::Current().scheduler().CancelInvokesOf(this);
}

bool Component::IsInvoking() const {
  return Engine::Current().scheduler().IsInvoking(this);
}

}  // namespace engine
