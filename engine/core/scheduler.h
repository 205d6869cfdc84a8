#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {

class Component;
class Clock;

struct RoutineState {
  uint64_t id = 0;
  Ref<Component> host;
  Routine::Handle handle;
  bool done = false;    // ran to its end
  bool killed = false;  // stopped before its end
};

// Runs the routines and delayed calls of every component.
class Scheduler {
 public:
  explicit Scheduler(const Clock& clock) : clock_(clock) {}
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // Starts a routine: it runs at once up to its first wait.
  RoutineHandle Start(Component& host, Routine routine);
  // Starts a routine awaited by the one running now; true when it is still
  // running, so the outer one must wait.
  bool StartNested(Routine::Handle child, Routine::promise_type& outer);
  void Stop(RoutineHandle handle);
  void StopAllOf(const Component* host);
  bool IsRunning(RoutineHandle handle) const;
  // Registers a wait of the routine running now.
  void SetWait(Routine::promise_type& p, WaitKind kind, float seconds);

  uint64_t Invoke(Component& host, std::function<void()> fn, float delay);
  void CancelInvokesOf(const Component* host);
  bool IsInvoking(const Component* host) const;

  // The frame's routine step: resumes every due wait but end-of-frame ones,
  // then runs the due delayed calls.
  void RunFrameStep();
  void RunEndOfFrame();
  // Drops everything (the engine is shutting down).
  void Clear();
  size_t routineCount() const { return routines_.size(); }

 private:
  struct DelayedCall {
    uint64_t id;
    Ref<Component> host;
    std::function<void()> fn;
    double dueAt;
    bool cancelled = false;
  };
  bool IsDue(const RoutineState& s, bool endOfFrame) const;
  void Resume(const std::shared_ptr<RoutineState>& s);
  void Sweep();

  const Clock& clock_;
  std::vector<std::shared_ptr<RoutineState>> routines_;
  std::vector<std::shared_ptr<RoutineState>> running_;  // stack of resumed routines
  std::vector<DelayedCall> calls_;
  uint64_t nextId_ = 1;
  int depth_ = 0;
};

}  // namespace engine
