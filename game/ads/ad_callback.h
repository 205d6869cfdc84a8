#pragma once
#include <functional>
#include <utility>

#include "engine/core/object.h"

namespace game {

// A callback handed to the advert facade: a member function of the caller's
// component, called only while that component exists (the facade outlives
// every scene), or a plain function with no owner.
class AdCallback {
 public:
  AdCallback() = default;
  AdCallback(std::nullptr_t) {}
  explicit AdCallback(std::function<void()> fn) : fn_(std::move(fn)) {}
  template <class T>
  AdCallback(T* owner, void (T::*method)())
      : owner_(owner), owned_(true), fn_([owner, method] { (owner->*method)(); }) {}

  explicit operator bool() const { return fn_ && (!owned_ || owner_.Alive()); }
  // Calls it if it is set and its owner still exists.
  void operator()() const {
    if (*this) fn_();
  }

 private:
  engine::RefBase owner_;
  bool owned_ = false;
  std::function<void()> fn_;
};

// Called when an interstitial request is over.
using LoadingComplete = AdCallback;
// Called when a rewarded advert has paid out.
using Delegate_Reward = AdCallback;

}  // namespace game
