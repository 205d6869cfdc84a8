#pragma once
#include <functional>
#include <memory>

#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {

class GameObject;

// A behaviour attached to a scene object. The engine calls its steps in this
// order: Awake once on creation, OnEnable whenever it becomes active, Start
// once just before its first frame, Update every frame while active,
// OnDisable when it stops being active, OnDestroy when it is destroyed.
class Component : public Object {
 public:
  Component() = default;
  Component(const Component& other);
  Component& operator=(const Component&) = delete;
  ~Component() override;

  GameObject& gameObject() const { return *owner_; }

  bool enabled() const { return enabled_; }
  // Disabling a component calls OnDisable and stops its frame steps; unlike
  // hiding its object it does not stop its routines.
  void SetEnabled(bool on);
  bool isActiveAndEnabled() const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // A 2D trigger area of this object was entered by another one.
  virtual void OnTriggerEnter2D(GameObject& /*other*/) {}
  // SetEnabled changed the switch, whether or not the object is shown (a
  // widget shows the switch in its look).
  virtual void OnEnabledChanged() {}

  // Timed routines hosted by this component: they die with it, and when its
  // object is hidden.
  RoutineHandle StartCoroutine(Routine routine);
  void StopCoroutine(RoutineHandle handle);
  void StopAllCoroutines();

  // Delayed calls in scaled time; they die with the component.
  void Invoke(std::function<void()> fn, float delay);
  void CancelInvoke();
  bool IsInvoking() const;

 private:
  friend class GameObject;
  friend class Engine;
  using Cloner = std::unique_ptr<Component> (*)(const Component&);

  GameObject* owner_ = nullptr;
  Cloner cloner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool onEnableCalled_ = false;  // OnEnable ran and OnDisable has not since
  bool destroyed_ = false;
};

}  // namespace engine
