/*
 * Runs tasks from two queues, taking from the ahead queue only when the other is empty. Worker
 * threads loop in Work, sleeping until a task or shutdown arrives; RunFor drains the same queues
 * on the calling thread within a time budget. Each task guards its own state, so a worker, RunFor
 * and Wait may all reach for it and only one runs it at a time. The pool's mutex covers the queues
 * and is not held while work runs.
 */
#include "engine/platform/worker_pool.h"

#include <algorithm>

namespace engine::platform {

bool WorkerPool::Task::done() const {
  std::lock_guard lock(mutex_);
  return state_ == State::Done;
}

WorkerPool::Task::Ran WorkerPool::Task::TryRun(Clock::time_point until) {
  {
    std::lock_guard lock(mutex_);
    if (state_ != State::Queued) return Ran::ElsewhereOrDone;
    // Claiming the task under the lock lets one thread in; the work then runs unlocked, so done()
    // can answer meanwhile.
    state_ = State::Running;
  }
  const bool done = work_(until);
  {
    std::lock_guard lock(mutex_);
    state_ = done ? State::Done : State::Queued;
    // Dropping the function releases what it captured, even if callers keep the task.
    if (done) work_ = nullptr;
  }
  if (!done) return Ran::Paused;
  finished_.notify_all();
  return Ran::Finished;
}

void WorkerPool::Task::Wait() {
  // A task run here stays in its queue; whoever pops it later finds it done and moves on.
  if (TryRun(Clock::time_point::max()) == Ran::Finished) return;
  std::unique_lock lock(mutex_);
  finished_.wait(lock, [this] { return state_ == State::Done; });
}

int WorkerPool::DefaultThreads() {
#ifdef __EMSCRIPTEN__
  return 0;
#else
  // Enough to keep ahead of the screens, leaving a core to the main thread.
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  // hardware_concurrency may return 0 when unknown, which still gives 1 worker; 2 cores give 1 and
  // 8 give 3.
  return std::clamp(cores - 1, 1, 3);
#endif
}

WorkerPool::WorkerPool(int threads) {
  for (int i = 0; i < threads; ++i) workers_.emplace_back([this] { Work(); });
}

WorkerPool::~WorkerPool() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    queue_.clear();
    ahead_.clear();
  }
  queued_.notify_all();
  for (std::thread& t : workers_) t.join();
}

std::shared_ptr<WorkerPool::Task> WorkerPool::Submit(std::function<void()> work, bool ahead) {
  return SubmitInParts(
      [work = std::move(work)](Clock::time_point) {
        work();
        return true;
      },
      ahead);
}

std::shared_ptr<WorkerPool::Task> WorkerPool::SubmitInParts(Parts work, bool ahead) {
  std::shared_ptr<Task> task(new Task(std::move(work)));
  {
    std::lock_guard lock(mutex_);
    (ahead ? ahead_ : queue_).push_back(task);
  }
  queued_.notify_one();
  return task;
}

void WorkerPool::Hurry(const std::shared_ptr<Task>& task) {
  std::lock_guard lock(mutex_);
  auto it = std::find(ahead_.begin(), ahead_.end(), task);
  if (it == ahead_.end()) return;
  ahead_.erase(it);
  // No wake-up is needed, since the number of waiting tasks is unchanged. A task already taken
  // from the ahead queue is left as it is.
  queue_.push_back(task);
}

std::shared_ptr<WorkerPool::Task> WorkerPool::Next(bool wait, bool* ahead) {
  std::unique_lock lock(mutex_);
  if (wait) queued_.wait(lock, [this] { return stopping_ || !queue_.empty() || !ahead_.empty(); });
  std::deque<std::shared_ptr<Task>>& from = queue_.empty() ? ahead_ : queue_;
  if (ahead) *ahead = &from == &ahead_;
  // After a wait, both queues are empty only when the pool is stopping; the null task then ends
  // the worker's loop.
  if (from.empty()) return nullptr;
  std::shared_ptr<Task> task = std::move(from.front());
  from.pop_front();
  return task;
}

void WorkerPool::Work() {
  while (std::shared_ptr<Task> task = Next(true)) task->TryRun(Clock::time_point::max());
}

int WorkerPool::RunFor(std::chrono::microseconds budget) {
  const auto end = Clock::now() + budget;
  int ran = 0;
  while (Clock::now() < end) {
    bool ahead = false;
    std::shared_ptr<Task> task = Next(false, &ahead);
    if (!task) break;
    const Task::Ran result = task->TryRun(end);
    ran += result == Task::Ran::Finished;
    // A paused task was popped by Next, so it must go back, to the front of the queue it came
    // from, or its remaining parts would run only if someone waited for it.
    if (result != Task::Ran::Paused) continue;
    // Its next parts come first in the next slice.
    std::lock_guard lock(mutex_);
    (ahead ? ahead_ : queue_).push_front(std::move(task));
  }
  return ran;
}

}  // namespace engine::platform
