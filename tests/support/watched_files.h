#pragma once
// A file layer for tests that watches one store's file: the calls made on it
// from the thread that installed the layer (the frame's), its syncs from any
// thread, and, when asked, the writer held in its first sync until the test
// lets it go (for 5 s at the most). Install it with engine::storage::ScopedFileCalls.
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "engine/storage/file_calls.h"

namespace testing_support {

class WatchedFiles : public engine::storage::FileCalls {
 public:
  // Watches the files whose path holds `name` ("prefs.json" watches its
  // temporary files too).
  explicit WatchedFiles(std::string name) : name_(std::move(name)) {}

  int Open(const char* path, int flags, mode_t mode) override {
    const int fd = FileCalls::Open(path, flags, mode);
    std::lock_guard lock(mutex_);
    if (Watched(path)) {
      Note();
      if (fd >= 0) fds_[fd] = true;
    }
    return fd;
  }
  ssize_t Write(int fd, const void* bytes, size_t size) override {
    NoteFd(fd);
    return FileCalls::Write(fd, bytes, size);
  }
  int Fsync(int fd) override {
    std::unique_lock lock(mutex_);
    if (fds_.count(fd)) {
      Note();
      ++syncs_;
      changed_.notify_all();
      // Held until released, but never for good: a caller waiting for the
      // write (a fault) shows as a hold that ran out.
      if (holdFirstSync_ && syncs_ == 1 &&
          !changed_.wait_for(lock, std::chrono::seconds(5), [this] { return released_; }))
        heldTooLong_ = true;
    }
    lock.unlock();
    return FileCalls::Fsync(fd);
  }
  int Close(int fd) override {
    {
      std::lock_guard lock(mutex_);
      fds_.erase(fd);
    }
    return FileCalls::Close(fd);
  }
  int Rename(const char* from, const char* to) override {
    {
      std::lock_guard lock(mutex_);
      if (Watched(from) || Watched(to)) Note();
    }
    return FileCalls::Rename(from, to);
  }

  void HoldFirstSync() { holdFirstSync_ = true; }
  // Returns once the watched file's first sync has begun (true), or false
  // when none began within 5 s.
  bool WaitUntilSyncing() {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::seconds(5), [this] { return syncs_ > 0; });
  }
  void Release() {
    std::lock_guard lock(mutex_);
    released_ = true;
    changed_.notify_all();
  }
  // Calls on the watched file made by the thread that made this layer.
  int callsOnThisThread() {
    std::lock_guard lock(mutex_);
    return ownCalls_;
  }
  int syncs() {
    std::lock_guard lock(mutex_);
    return syncs_;
  }
  // Whether the held sync ran out before the test released it.
  bool heldTooLong() {
    std::lock_guard lock(mutex_);
    return heldTooLong_;
  }

 private:
  bool Watched(const char* path) const {
    return std::string(path).find(name_) != std::string::npos;
  }
  void Note() { ownCalls_ += std::this_thread::get_id() == owner_; }
  void NoteFd(int fd) {
    std::lock_guard lock(mutex_);
    if (fds_.count(fd)) Note();
  }

  const std::string name_;
  const std::thread::id owner_ = std::this_thread::get_id();
  std::mutex mutex_;
  std::condition_variable changed_;
  std::map<int, bool> fds_;  // open descriptors of the watched files
  bool holdFirstSync_ = false, released_ = false, heldTooLong_ = false;
  int syncs_ = 0, ownCalls_ = 0;
};

}  // namespace testing_support
