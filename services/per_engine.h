#pragma once
#include <memory>

#include "engine/core/engine.h"
#include "engine/core/object.h"

namespace services {

// State that a service keeps for the running engine: made on first use and
// made anew once that engine is gone (a test's next engine starts clean). The
// engine's persistent area outlives every scene and is destroyed with the
// engine, so a reference to it tells whether the state is still current.
template <class T>
T& PerEngine() {
  struct Slot {
    engine::Ref<engine::GameObject> anchor;
    std::unique_ptr<T> value;
  };
  static Slot slot;
  if (!slot.value || !slot.anchor) {
    slot.value.reset();
    slot.anchor = &engine::Engine::Current().persistentRoot();
    slot.value = std::make_unique<T>();
  }
  return *slot.value;
}

}  // namespace services
