#pragma once
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace game {

// For a component that keeps itself across scene loads, of which the first
// copy serves the whole run: from its Awake, makes `self` the one in
// `instance` and moves its object to the persistent area; a later copy (a
// scene that brings its own) destroys its object instead. True for the one.
template <class T>
bool KeepTheFirstCopy(T& self, engine::Ref<T>& instance) {
  auto& eng = engine::Engine::Current();
  if (instance && instance.get() != &self) {
    eng.Destroy(self.gameObject());
    return false;
  }
  instance = &self;
  eng.DontDestroyOnLoad(self.gameObject());
  return true;
}

}  // namespace game
