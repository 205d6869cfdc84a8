#include "engine/storage/store_writer.h"

#ifdef __linux__
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

#include <exception>
#include <string>

#include "engine/core/log.h"
#include "engine/storage/sha256.h"

namespace engine::storage {
namespace {

#ifdef __EMSCRIPTEN__
constexpr bool kThreads = false;
#else
constexpr bool kThreads = true;
#endif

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

void StoreWriter::Run(const std::function<void()>& write) {
  try {
    write();
  } catch (const std::exception& e) {  // no failure of a write may end the game
    Log(std::string("A background save failed: ") + e.what());
  }
}

bool StoreWriter::Submit(std::function<void()> write) {
  std::function<void()> replaced;  // released after the lock, not while the writer waits for it
  {
    std::lock_guard lock(mutex_);
    replaced = std::move(waiting_);
    waiting_ = std::move(write);
    if (kThreads && !thread_.joinable()) thread_ = std::thread([this] { Loop(); });
  }
  wake_.notify_one();
  return static_cast<bool>(replaced);
}

bool StoreWriter::Busy() {
  std::lock_guard lock(mutex_);
  return running_ || waiting_;
}

void StoreWriter::Wait() {
  if (!kThreads) {
    RunPending();
    return;
  }
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return !running_ && !waiting_; });
}

void StoreWriter::RunPending() {
  if (kThreads) return;
  std::function<void()> write;
  {
    std::lock_guard lock(mutex_);
    write = std::move(waiting_);
    waiting_ = nullptr;
  }
  if (write) Run(write);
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
    std::function<void()> write = std::move(waiting_);
    waiting_ = nullptr;
    running_ = true;
    lock.unlock();
    Run(write);
    // What the write held (the state it wrote) is released before the lock
    // is taken again: the frame never waits while a large state is freed.
    write = nullptr;
    lock.lock();
    running_ = false;
    if (!waiting_) idle_.notify_all();
  }
}

StoreWriter& BackgroundWriter() {
  // The digest library sets itself up on the main thread, before the writer
  // exists: what it keeps is then the main thread's, and it is torn down at
  // exit only after the writer has finished and stopped.
  static const bool digests = (PrepareSha256(), true);
  static StoreWriter writer;
  (void)digests;
  return writer;
}

void WaitForStoreWrites() {
  BackgroundWriter().Wait();
}

}  // namespace engine::storage
