#pragma once
#include <cstdint>
#include <exception>
#include <memory>

#include "engine/core/coroutine.h"

namespace engine {

// What a suspended routine waits for.
enum class WaitKind { None, Scaled, Realtime, NextFrame, EndOfFrame, Routine };

struct RoutineState;

// A timed routine: a C++20 coroutine that a component hosts. Write it as a
// function returning Routine and start it with Component::StartCoroutine.
class Routine {
 public:
  struct promise_type {
    WaitKind wait = WaitKind::None;
    double wakeAt = 0;                    // seconds of the clock named by `wait`
    std::shared_ptr<RoutineState> child;  // the nested routine awaited
    Routine get_return_object() {
      return Routine(co::coroutine_handle<promise_type>::from_promise(*this));
    }
    co::suspend_always initial_suspend() noexcept { return {}; }
    co::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = co::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  // Hands the coroutine frame over (to the scheduler).
  Handle Release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }

  // Awaiting a Routine inside another runs it under the same host and
  // resumes the outer one once it has finished.
  bool await_ready() const noexcept { return !handle_; }
  void await_suspend(Handle outer);
  void await_resume() const noexcept {}

 private:
  Handle handle_;
};

// Awaitables of the game's routines.
struct WaitAwaiter {
  WaitKind kind;
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Waits that many seconds of scaled time (stands still at time scale 0).
inline WaitAwaiter Wait(float seconds) {
  return {WaitKind::Scaled, seconds};
}
// Waits that many seconds of real time, whatever the time scale.
inline WaitAwaiter WaitRealtime(float seconds) {
  return {WaitKind::Realtime, seconds};
}
// Resumes in the next frame's routine step.
inline WaitAwaiter NextFrame() {
  return {WaitKind::NextFrame, 0};
}
// Resumes at the end of this frame, after drawing.
inline WaitAwaiter EndOfFrame() {
  return {WaitKind::EndOfFrame, 0};
}

// Identifies a started routine so that it can be stopped.
struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

}  // namespace engine
