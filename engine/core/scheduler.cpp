/*
 * Drives coroutines and delayed calls from the engine's frame. Start and StartNested run a routine
 * at once to its first wait, the awaiters record that wait in the promise, and the frame steps
 * resume whatever IsDue accepts. Stopping only marks a routine; Sweep destroys marked frames once
 * no Resume is on the call stack. Hosts are held as weak Refs, so work whose host was destroyed is
 * not run.
 */
#include "engine/core/scheduler.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {

// ---- Routine and its awaitables, which talk to the current scheduler ----

Routine& Routine::operator=(Routine&& o) noexcept {
  // Without this test a self-move would destroy the frame it is meant to keep.
  if (this != &o) {
    if (handle_) handle_.destroy();
    handle_ = o.handle_;
    o.handle_ = {};
  }
  return *this;
}

// Frees a frame that was never handed over; after Release or a move the handle is null and nothing
// happens.
Routine::~Routine() {
  if (handle_) handle_.destroy();
}

void Routine::await_suspend(Handle outer) {
  // Symmetric transfer is not used: the nested routine is registered with the
  // scheduler and the outer one waits for its state to be done.
  Engine::Current().scheduler().StartNested(Release(), outer.promise());
}

void WaitAwaiter::await_suspend(Routine::Handle h) const {
  Engine::Current().scheduler().SetWait(h.promise(), kind, seconds);
}

// ---- Scheduler ----

Scheduler::~Scheduler() {
  Clear();
}

void Scheduler::Clear() {
  for (auto& s : routines_)
    if (s->handle) {
      s->handle.destroy();
      s->handle = {};
    }
  routines_.clear();
  calls_.clear();
}

RoutineHandle Scheduler::Start(Component& host, Routine routine) {
  // On this early return the by-value parameter still owns the frame, so its destructor frees it.
  if (!host.gameObject().activeInHierarchy()) {
    Log("Routine not started: its host " + host.gameObject().name() + " is hidden");
    return {};
  }
  auto s = std::make_shared<RoutineState>();
  s->id = nextId_++;
  s->host = &host;
  s->handle = routine.Release();
  if (!s->handle) return {};
  // Registered before the first run, so code inside the routine can already find it by id or host.
  // If it finishes in that run, the returned id is nonzero but IsRunning says false.
  routines_.push_back(s);
  Resume(s);
  return {s->id};
}

bool Scheduler::StartNested(Routine::Handle child, Routine::promise_type& outer) {
  auto s = std::make_shared<RoutineState>();
  s->id = nextId_++;
  // The child takes the host of the routine being resumed, so StopAllOf reaches both.
  if (!running_.empty()) s->host = running_.back()->host;
  s->handle = child;
  routines_.push_back(s);
  // The outer routine suspends even if the child ends at once. It stands before the child in
  // routines_, so when the child ends in a frame step, the outer one resumes in the next.
  outer.wait = WaitKind::Routine;
  outer.child = s;
  Resume(s);
  return !s->done;
}

void Scheduler::SetWait(Routine::promise_type& p, WaitKind kind, float seconds) {
  p.wait = kind;
  p.child.reset();
  switch (kind) {
    case WaitKind::Scaled:
      p.wakeAt = clock_.time + seconds;
      break;
    case WaitKind::Realtime:
      p.wakeAt = clock_.unscaledTime + seconds;
      break;
    case WaitKind::NextFrame:
      // A wait set in frame 10 wakes at 11, so a second step within frame 10 would not resume it.
      p.wakeAt = static_cast<double>(clock_.frameCount + 1);
      break;
    default:
      p.wakeAt = 0;
      break;
  }
}

void Scheduler::Stop(RoutineHandle handle) {
  // Ids start at 1, so an empty handle matches nothing. A routine that stops itself runs on to its
  // next suspension, because Sweep waits for Resume to unwind.
  for (auto& s : routines_)
    if (s->id == handle.id) s->killed = true;
  Sweep();
}

void Scheduler::StopAllOf(const Component* host) {
  // Routines whose host is already gone are killed along with those of the given host.
  for (auto& s : routines_)
    if (s->host.get() == host || !s->host) s->killed = true;
  Sweep();
}

bool Scheduler::IsRunning(RoutineHandle handle) const {
  for (auto& s : routines_)
    if (s->id == handle.id) return !s->done && !s->killed;
  return false;
}

bool Scheduler::IsDue(const RoutineState& s, bool endOfFrame) const {
  const auto& p = s.handle.promise();
  constexpr double kSlack = 1e-9;  // float frame steps summed in double
  switch (p.wait) {
    case WaitKind::EndOfFrame:
      return endOfFrame;
    case WaitKind::None:
      return !endOfFrame;
    case WaitKind::Scaled:
      return !endOfFrame && clock_.time + kSlack >= p.wakeAt;
    case WaitKind::Realtime:
      return !endOfFrame && clock_.unscaledTime + kSlack >= p.wakeAt;
    case WaitKind::NextFrame:
      return !endOfFrame && static_cast<double>(clock_.frameCount) >= p.wakeAt;
    case WaitKind::Routine:
      // A killed child also releases the outer routine, which would otherwise wait forever.
      return !endOfFrame && (!p.child || p.child->done || p.child->killed);
  }
  return false;
}

void Scheduler::Resume(const std::shared_ptr<RoutineState>& s) {
  // Resumes nest when a routine starts another; depth_ counts them, so only the outermost one gets
  // to sweep.
  ++depth_;
  running_.push_back(s);
  s->handle.promise().wait = WaitKind::None;
  s->handle.resume();
  running_.pop_back();
  --depth_;
  // The final suspend keeps the finished frame in existence, so done() can be read here, but only
  // before Sweep destroys it.
  if (s->handle.done()) s->done = true;
  Sweep();
}

void Scheduler::RunFrameStep() {
  // Resumed routines may start others or trigger a sweep, both of which change routines_; the copy
  // keeps the iteration valid and the states alive.
  auto snapshot = routines_;
  for (auto& s : snapshot) {
    if (s->done || s->killed) continue;
    Component* host = s->host.get();
    // Hiding the host ends its routines for good; showing it again does not bring them back.
    if (!host || !host->gameObject().activeInHierarchy()) {
      s->killed = true;
      continue;
    }
    if (IsDue(*s, false)) Resume(s);
  }
  // Delayed calls: a snapshot again, so that a call that schedules another
  // one only sees it run from a later step.
  size_t n = calls_.size();
  for (size_t i = 0; i < n; ++i) {
    if (calls_[i].cancelled || clock_.time + 1e-9 < calls_[i].dueAt) continue;
    // Marked before it runs, so IsInvoking no longer counts it and the clean-up below removes it.
    calls_[i].cancelled = true;
    if (!calls_[i].host) continue;
    auto fn = std::move(calls_[i].fn);
    fn();  // may add calls: indices stay valid, references may not
  }
  calls_.erase(std::remove_if(calls_.begin(), calls_.end(),
                              [](const DelayedCall& c) { return c.cancelled || !c.host; }),
               calls_.end());
  Sweep();
}

void Scheduler::RunEndOfFrame() {
  auto snapshot = routines_;
  for (auto& s : snapshot) {
    if (s->done || s->killed || !s->host) continue;
    if (IsDue(*s, true)) Resume(s);
  }
  Sweep();
}

void Scheduler::Sweep() {
  if (depth_ > 0) return;  // never destroy a frame that is on the call stack
  for (auto& s : routines_) {
    if ((s->done || s->killed) && s->handle) {
      s->handle.destroy();
      s->handle = {};
    }
  }
  // Only the scheduler's entry goes; an outer promise or a snapshot may still hold the state and
  // read its done or killed flag.
  routines_.erase(
      std::remove_if(routines_.begin(), routines_.end(), [](const auto& s) { return !s->handle; }),
      routines_.end());
}

uint64_t Scheduler::Invoke(Component& host, std::function<void()> fn, float delay) {
  uint64_t id = nextId_++;
  // Even a delay of 0 waits for RunFrameStep; nothing is called from here.
  calls_.push_back({id, Ref<Component>(&host), std::move(fn), clock_.time + delay});
  return id;
}

void Scheduler::CancelInvokesOf(const Component* host) {
  // Calls are only marked, since this may run inside a delayed call while RunFrameStep walks
  // calls_ by index.
  for (auto& c : calls_)
    if (c.host.get() == host) c.cancelled = true;
}

bool Scheduler::IsInvoking(const Component* host) const {
  for (auto& c : calls_)
    if (!c.cancelled && c.host.get() == host) return true;
  return false;
}

}  // namespace engine
