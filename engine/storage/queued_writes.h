#pragma once
#include <deque>
#include <functional>
#include <mutex>

#include "engine/storage/store_writer.h"

namespace engine::storage {

// Writes of which every one must reach the disk (photographs), run beside
// the frame one at a time in the order asked, on a writer of their own: a
// photograph never waits behind a save, nor a save behind a photograph.
// Where there are no threads (the browser build) the waiting writes run at
// RunPending, which the frame loop calls at the end of every frame: a write
// given in parts runs part by part across frames, within a slice a frame.
class QueuedWrites {
 public:
  using Parts = StoreWriter::Parts;
  // `thread`: a writer thread of its own (as the platform has, unless a test
  // plays the browser's writes).
  explicit QueuedWrites(bool thread = StoreWriter::kThreads) : writer_(thread) {}
  void Submit(std::function<void()> write);
  void SubmitInParts(Parts write);
  // Returns once every write asked for has run (quitting, going to the
  // background, tests).
  void Wait() { writer_.Wait(); }
  // True while a write waits or runs.
  bool Busy() { return writer_.Busy(); }
  void RunPending() { writer_.RunPending(kSlice); }

  // The share of a frame these writes take where there is no writer thread.
  static constexpr std::chrono::microseconds kSlice{4000};

 private:
  // Runs the queued writes' parts until `until`; true once none is left.
  bool Drain(StoreWriter::Clock::time_point until);

  std::mutex mutex_;
  std::deque<Parts> queue_;
  Parts current_;       // the write under way: only the writer touches it
  StoreWriter writer_;  // last: it finishes its writes before the queue goes
};

// The writer of the photographs kept in the gallery.
QueuedWrites& PictureWrites();

}  // namespace engine::storage
