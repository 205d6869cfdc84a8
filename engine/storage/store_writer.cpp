#include "engine/storage/store_writer.h"

#ifdef __linux__
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

#include <exception>
#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/storage/preferences.h"
#include "engine/storage/sha256.h"

namespace engine::storage {
namespace {

// The writer yields the processor to the frame: where the two share a core,
// laying out and digesting a large save never pushes a frame aside. (Linux
// and Android give each thread its own niceness.)
void LowerThisThreadsPriority() {
#ifdef __linux__
  constexpr int kWriterNiceness = 10;
  if (setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), kWriterNiceness) != 0)
    Log("The storage writer keeps the frame's priority");
#endif
}

}  // namespace

StoreWriter::~StoreWriter() {
  Wait();
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

bool StoreWriter::RunPart(const Parts& write, Clock::time_point until) {
  try {
    return write(until);
  } catch (const std::exception& e) {  // no failure of a write may end the game
    Log(std::string("A background save failed: ") + e.what());
    return true;
  }
}

bool StoreWriter::Submit(std::function<void()> write) {
  return SubmitInParts([write = std::move(write)](Clock::time_point) {
    write();
    return true;
  });
}

bool StoreWriter::SubmitInParts(Parts write) {
  Parts replaced;  // released after the lock, not while the writer waits for it
  {
    std::lock_guard lock(mutex_);
    replaced = std::move(waiting_);
    waiting_ = std::move(write);
    if (threaded_ && !thread_.joinable()) thread_ = std::thread([this] { Loop(); });
  }
  wake_.notify_one();
  return static_cast<bool>(replaced);
}

bool StoreWriter::Busy() {
  std::lock_guard lock(mutex_);
  return running_ || waiting_ || current_;
}

void StoreWriter::Wait() {
  if (!threaded_) {
    while (Busy()) RunUntil(Clock::time_point::max());
    return;
  }
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return !running_ && !waiting_; });
}

void StoreWriter::RunPending(std::chrono::microseconds slice) {
  if (!threaded_) RunUntil(Clock::now() + slice);
}

void StoreWriter::RunUntil(Clock::time_point until) {
  // Only the frame runs these: the write under way is its own, and only the
  // waiting one is shared with Submit. At least one part runs.
  for (;;) {
    if (!current_) {
      std::lock_guard lock(mutex_);
      current_ = std::move(waiting_);
      waiting_ = nullptr;
    }
    if (!current_) return;
    // A part not done has spent the slice or waits on something beside the
    // frame: the rest in the next slices.
    if (!RunPart(current_, until)) return;
    current_ = nullptr;
    if (Clock::now() >= until) return;
  }
}

void StoreWriter::Loop() {
  LowerThisThreadsPriority();
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stop_ || waiting_; });
    if (!waiting_) {
      EndSha256OnThisThread();  // the writer digests saves
      return;
    }
    Parts write = std::move(waiting_);
    waiting_ = nullptr;
    running_ = true;
    lock.unlock();
    while (!RunPart(write, Clock::time_point::max())) {
    }
    // What the write held (the state it wrote) is released before the lock
    // is taken again: the frame never waits while a large state is freed.
    write = nullptr;
    lock.lock();
    running_ = false;
    if (!waiting_) idle_.notify_all();
  }
}

namespace {
std::unique_ptr<StoreWriter>& WriterSlot() {
  static std::unique_ptr<StoreWriter> writer = std::make_unique<StoreWriter>();
  return writer;
}
}  // namespace

StoreWriter& BackgroundWriter() {
  // The digest library sets itself up on the main thread, before the writer
  // exists: what it keeps is then the main thread's, and it is torn down at
  // exit only after the writer has finished and stopped.
  static const bool digests = (PrepareSha256(), true);
  (void)digests;
  return *WriterSlot();
}

void WriteInSlicesForTests(bool on) {
  BackgroundWriter().Wait();
  WriterSlot() = std::make_unique<StoreWriter>(!on && StoreWriter::kThreads);
}

void WaitForStoreWrites() {
  BackgroundWriter().Wait();
  Preferences::WaitForSharedWrites();
}

}  // namespace engine::storage
