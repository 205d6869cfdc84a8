#include "engine/storage/queued_writes.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/core/log.h"

namespace engine::storage {

void QueuedWrites::Submit(std::function<void()> write) {
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(write));
  }
  // A drain still waiting takes this write too, so one replacing it loses nothing.
  writer_.Submit([this] { Drain(); });
}

void QueuedWrites::Drain() {
  for (;;) {
    std::function<void()> write;
    {
      std::lock_guard lock(mutex_);
      if (queue_.empty()) return;
      write = std::move(queue_.front());
      queue_.pop_front();
    }
    try {
      write();
    } catch (const std::exception& e) {  // the writes after it still run
      Log(std::string("A queued write failed: ") + e.what());
    }
  }
}

QueuedWrites& PictureWrites() {
  static QueuedWrites writes;
  return writes;
}

}  // namespace engine::storage
