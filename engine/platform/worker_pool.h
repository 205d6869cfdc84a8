#pragma once
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace engine::platform {

// Work done beside the frame by a few worker threads (pictures rasterised
// before they are drawn). A task runs once: on a worker, or on the main thread
// when it is waited for before a worker took it. In the browser, which has no
// threads, tasks wait until the main loop hands the pool its idle time
// (RunFor) or until they are waited for; a task given in parts then runs part
// by part across the frames' idle time.
class WorkerPool {
 public:
  using Clock = std::chrono::steady_clock;
  // Work in parts: each call does the next part of it, returning once `until`
  // has passed or the work is done; true when it is done.
  using Parts = std::function<bool(Clock::time_point until)>;

  class Task {
   public:
    bool done() const;
    // Runs the task here unless it was started elsewhere, then waits for it.
    void Wait();

   private:
    friend class WorkerPool;
    explicit Task(Parts work) : work_(std::move(work)) {}
    enum class Ran { ElsewhereOrDone, Finished, Paused };
    // Runs the work's parts until `until` if no one else is running it:
    // Finished once it is done, Paused when parts are left for later.
    Ran TryRun(Clock::time_point until);
    enum class State { Queued, Running, Done };
    Parts work_;
    mutable std::mutex mutex_;
    std::condition_variable finished_;
    State state_ = State::Queued;
  };

  // `threads` workers (none: every task runs through RunFor or Wait).
  explicit WorkerPool(int threads);
  ~WorkerPool();  // tasks not started are dropped; running ones finish first
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  // The number of workers this machine gets: none in the browser.
  static int DefaultThreads();

  // `ahead`: work for later frames (pictures prepared before they show),
  // taken only once no other task waits.
  std::shared_ptr<Task> Submit(std::function<void()> work, bool ahead = false);
  std::shared_ptr<Task> SubmitInParts(Parts work, bool ahead = false);
  // A task submitted ahead that is needed now goes before the others ahead.
  void Hurry(const std::shared_ptr<Task>& task);
  // Runs queued tasks on the calling thread, starting none once `budget` has
  // passed, and a task in parts only until then (the rest waits at the head of
  // its queue); returns how many it finished.
  int RunFor(std::chrono::microseconds budget);
  int threads() const { return static_cast<int>(workers_.size()); }

 private:
  // The next task, and whether it was one submitted ahead.
  std::shared_ptr<Task> Next(bool wait, bool* ahead = nullptr);
  void Work();

  std::mutex mutex_;
  std::condition_variable queued_;
  std::deque<std::shared_ptr<Task>> queue_, ahead_;
  bool stopping_ = false;
  std::vector<std::thread> workers_;
};

}  // namespace engine::platform
