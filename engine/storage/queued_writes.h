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
// RunPending, which the frame loop calls at the end of every frame.
class QueuedWrites {
 public:
  void Submit(std::function<void()> write);
  // Returns once every write asked for has run (quitting, going to the
  // background, tests).
  void Wait() { writer_.Wait(); }
  // True while a write waits or runs.
  bool Busy() { return writer_.Busy(); }
  void RunPending() { writer_.RunPending(); }

 private:
  // Runs the queued writes until none is left.
  void Drain();

  std::mutex mutex_;
  std::deque<std::function<void()>> queue_;
  StoreWriter writer_;  // last: it finishes its writes before the queue goes
};

// The writer of the photographs kept in the gallery.
QueuedWrites& PictureWrites();

}  // namespace engine::storage
