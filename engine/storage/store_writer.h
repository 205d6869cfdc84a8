#pragma once
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace engine::storage {

// Runs a store's durable writes beside the frame, so that no frame waits on
// the disk: a write asked for is handed over and the caller goes on. Writes
// run one at a time in the order asked; one asked for while another is still
// waiting replaces it, as it would only have written an older state. Where
// there are no threads (the browser build) the waiting write runs at
// RunPending, which the frame loop calls at the end of every frame.
// Handing a write over never waits for one: the writer holds its lock only
// to take the next write, never while it writes, syncs or releases what a
// write held, and it runs at a lower priority than the frame.
class StoreWriter {
 public:
  StoreWriter() = default;
  ~StoreWriter();  // finishes every write asked for
  StoreWriter(const StoreWriter&) = delete;
  StoreWriter& operator=(const StoreWriter&) = delete;

  // True when it took the place of a write that was waiting, which then
  // never runs.
  bool Submit(std::function<void()> write);
  // True while a write waits or runs.
  bool Busy();
  // Returns once every write asked for has run.
  void Wait();
  // Without a writer thread: runs the waiting write here. Otherwise nothing.
  void RunPending();

 private:
  void Loop();
  static void Run(const std::function<void()>& write);

  std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::function<void()> waiting_;
  bool running_ = false;
  bool stop_ = false;
  std::thread thread_;
};

// The writer of the game's stores.
StoreWriter& BackgroundWriter();
// Waits for every store write asked for: quitting, going to the background,
// and tests before they look at the disk.
void WaitForStoreWrites();

}  // namespace engine::storage
