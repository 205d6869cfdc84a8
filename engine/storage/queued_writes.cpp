#include "engine/storage/queued_writes.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/core/log.h"

namespace engine::storage {

void QueuedWrites::Submit(std::function<void()> write) {
  SubmitInParts([write = std::move(write)](StoreWriter::Clock::time_point) {
    write();
    return true;
  });
}

void QueuedWrites::SubmitInParts(Parts write) {
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(write));
  }
  // A drain still waiting takes this write too, so one replacing it loses nothing.
  writer_.SubmitInParts([this](StoreWriter::Clock::time_point until) { return Drain(until); });
}

bool QueuedWrites::Drain(StoreWriter::Clock::time_point until) {
  for (;;) {
    if (!current_) {
      std::lock_guard lock(mutex_);
      if (queue_.empty()) return true;
      current_ = std::move(queue_.front());
      queue_.pop_front();
    }
    bool done = true;
    try {
      done = current_(until);
    } catch (const std::exception& e) {  // the writes after it still run
      Log(std::string("A queued write failed: ") + e.what());
    }
    if (!done) return false;  // its next parts in the next slice
    current_ = nullptr;
    if (StoreWriter::Clock::now() >= until) {
      std::lock_guard lock(mutex_);
      return queue_.empty();
    }
  }
}

QueuedWrites& PictureWrites() {
  static QueuedWrites writes;
  return writes;
}

}  // namespace engine::storage
