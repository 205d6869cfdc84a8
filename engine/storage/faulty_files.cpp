/*
 * Passes file calls on to the real disk while recording them, and makes chosen ones fail or
 * simulates a power cut. The planning methods only set fields; each file call takes the mutex and
 * asks Pass, which records it and decides whether it may go on to FileCalls. For files opened for
 * writing, written_ keeps the content last known to be synced, so that Cut can put it back. Open,
 * Write, Fsync, Rename and Unlink keep that record true to the disk.
 */
#include "engine/storage/faulty_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <new>

namespace engine::storage {
namespace {

// Plain reads and writes that bypass every seam: the simulated disk itself.
std::string ContentOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Restore(const std::string& path, const std::string& content) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(content.data(), static_cast<std::streamsize>(content.size()));
}

std::string NameOf(const std::string& path) {
  return std::filesystem::path(path).filename().string();
}

}  // namespace

void FaultyFiles::FailCall(int call, int error) {
  std::lock_guard lock(mutex_);
  // Counted from the calls already recorded, and Pass records before it compares, so 1 means the
  // very next call. After 4 calls, FailCall(2, ENOSPC) sets 6: the fifth call is let through and
  // the sixth fails.
  failAt_ = calls_.size() + static_cast<size_t>(call);
  failError_ = error;
}

void FaultyFiles::FailEvery(const std::string& call, int error) {
  std::lock_guard lock(mutex_);
  if (error)
    failEvery_[call] = error;
  else
    failEvery_.erase(call);
}

void FaultyFiles::RunOutOfMemoryAt(const std::string& call) {
  std::lock_guard lock(mutex_);
  memoryAt_ = call;
}

void FaultyFiles::PowerCutAt(int call) {
  std::lock_guard lock(mutex_);
  cutAt_ = calls_.size() + static_cast<size_t>(call);
}

void FaultyFiles::Restart() {
  std::lock_guard lock(mutex_);
  cut_ = false;
  refuseChanges_ = 0;
  // Zero switches both off, because Pass compares after recording, when the count is at least 1.
  failAt_ = cutAt_ = 0;
  memoryAt_.clear();
  failEvery_.clear();
  writers_.clear();
  // Forgetting the records makes whatever is on the disk now the starting point for files opened
  // later.
  written_.clear();
}

// The caller must hold mutex_. The call is recorded even when it is then refused, and the order of
// the tests decides which fault wins: memory, power cut, refused changes, a standing failure, then
// the single planned one. Write does not count as a change, so refuseChanges_ stops opening for
// writing but not writes to a descriptor already open.
bool FaultyFiles::Pass(const char* what, const char* path, bool changes) {
  calls_.push_back(std::string(what) + " " + NameOf(path));
  if (calls_.back() == memoryAt_) {
    // Cleared before the throw so that the fault strikes once and a retry can succeed.
    memoryAt_.clear();
    throw std::bad_alloc();
  }
  // The cut happens before the call is carried out, so this call already fails with EIO, as do the
  // later ones until Restart.
  if (calls_.size() == cutAt_) Cut();
  if (cut_) {
    errno = EIO;
    return false;
  }
  if (changes && refuseChanges_) {
    errno = refuseChanges_;
    return false;
  }
  if (auto every = failEvery_.find(calls_.back()); every != failEvery_.end()) {
    errno = every->second;
    return false;
  }
  if (calls_.size() == failAt_) {
    errno = failError_;
    return false;
  }
  return true;
}

bool FaultyFiles::Pass(const char* what, int fd) {
  auto it = fdPaths_.find(fd);
  return Pass(what, it == fdPaths_.end() ? "?" : it->second.c_str());
}

void FaultyFiles::Cut() {
  cut_ = true;
  // Puts unsynced files back to their synced content but undoes no rename. If a new temporary file
  // is written, not synced and renamed over a target, the cut leaves the target empty, which
  // exposes a missing Fsync.
  for (auto& [id, file] : written_)
    if (file.dirty) Restore(file.path, file.synced);
  written_.clear();
}

int FaultyFiles::Open(const char* path, int flags, mode_t mode) {
  std::lock_guard lock(mutex_);
  const bool writing = flags & (O_WRONLY | O_RDWR | O_CREAT);
  if (!Pass("open", path, writing)) return -1;
  // Must be read before the real open, which with O_TRUNC empties the file.
  std::string before = writing ? ContentOf(path) : std::string();
  int fd = FileCalls::Open(path, flags, mode);
  if (fd < 0) return fd;
  fdPaths_[fd] = path;
  struct stat info {};
  if (writing && ::fstat(fd, &info) == 0) {
    // Keyed by device and inode, so the record stays with the file through a rename and is shared
    // by several descriptors.
    FileId id{info.st_dev, info.st_ino};
    writers_[fd] = id;
    // An existing record is kept: a second open before a sync must not take unsynced bytes for
    // synced ones.
    auto [it, fresh] = written_.try_emplace(id, Written{path, std::move(before), false});
    if (flags & O_TRUNC) it->second.dirty = true;
  }
  return fd;
}

ssize_t FaultyFiles::Read(int fd, void* buffer, size_t size) {
  std::lock_guard lock(mutex_);
  if (!Pass("read", fd)) return -1;
  return FileCalls::Read(fd, buffer, size);
}

ssize_t FaultyFiles::Write(int fd, const void* bytes, size_t size) {
  std::lock_guard lock(mutex_);
  if (!Pass("write", fd)) return -1;
  ssize_t n = FileCalls::Write(fd, bytes, size);
  if (n > 0)
    if (auto it = writers_.find(fd); it != writers_.end()) written_[it->second].dirty = true;
  return n;
}

int FaultyFiles::Fsync(int fd) {
  std::lock_guard lock(mutex_);
  if (!Pass("fsync", fd)) return -1;
  int result = FileCalls::Fsync(fd);
  if (result == 0)
    if (auto it = writers_.find(fd); it != writers_.end())
      if (auto file = written_.find(it->second); file != written_.end()) {
        file->second.synced = ContentOf(file->second.path);
        file->second.dirty = false;
      }
  return result;
}

int FaultyFiles::Fstat(int fd, struct stat* info) {
  std::lock_guard lock(mutex_);
  if (!Pass("fstat", fd)) return -1;
  return FileCalls::Fstat(fd, info);
}

int FaultyFiles::Lock(int fd, int operation) {
  std::lock_guard lock(mutex_);
  if (!Pass("lock", fd)) return -1;
  return FileCalls::Lock(fd, operation);
}

int FaultyFiles::Close(int fd) {
  std::lock_guard lock(mutex_);
  const bool pass = Pass("close", fd);
  // The system may hand the same number to the next file opened, so its entries go now. The record
  // in written_ stays, because closing is not syncing and a later cut must still roll the file
  // back.
  fdPaths_.erase(fd);
  writers_.erase(fd);
  int result = FileCalls::Close(fd);  // a failed close still frees the descriptor
  if (!pass) {
    errno = cut_ ? EIO : failError_;
    return -1;
  }
  return result;
}

int FaultyFiles::Rename(const char* from, const char* to) {
  std::lock_guard lock(mutex_);
  if (!Pass("rename", from, true)) return -1;
  int result = FileCalls::Rename(from, to);
  if (result == 0) {
    // The replaced file's record goes first, or a cut could write its old content over the new
    // file. Doing this after the paths are changed would drop the moved file's record too.
    for (auto it = written_.begin(); it != written_.end();)
      it = it->second.path == to ? written_.erase(it) : std::next(it);
    for (auto& [id, file] : written_)
      if (file.path == from) file.path = to;
  }
  return result;
}

int FaultyFiles::Unlink(const char* path) {
  std::lock_guard lock(mutex_);
  if (!Pass("unlink", path, true)) return -1;
  int result = FileCalls::Unlink(path);
  // A record left behind would let a cut bring the removed file back.
  if (result == 0)
    for (auto it = written_.begin(); it != written_.end();)
      it = it->second.path == path ? written_.erase(it) : std::next(it);
  return result;
}

int FaultyFiles::Lstat(const char* path, struct stat* info) {
  std::lock_guard lock(mutex_);
  if (!Pass("lstat", path)) return -1;
  return FileCalls::Lstat(path, info);
}

int FaultyFiles::MakeFolder(const char* path, mode_t mode) {
  std::lock_guard lock(mutex_);
  if (!Pass("mkdir", path, true)) return -1;
  return FileCalls::MakeFolder(path, mode);
}

DIR* FaultyFiles::OpenFolder(const char* path) {
  std::lock_guard lock(mutex_);
  if (!Pass("opendir", path)) return nullptr;
  return FileCalls::OpenFolder(path);
}

dirent* FaultyFiles::ReadFolder(DIR* folder) {
  std::lock_guard lock(mutex_);
  // A DIR carries no path here, so reads and closes of any folder are recorded under the fixed
  // name "folder".
  if (!Pass("readdir", "folder")) return nullptr;
  return FileCalls::ReadFolder(folder);
}

int FaultyFiles::CloseFolder(DIR* folder) {
  std::lock_guard lock(mutex_);
  const bool pass = Pass("closedir", "folder");
  // Carried out even when a failure is simulated, so that the folder stream is not leaked.
  int result = FileCalls::CloseFolder(folder);
  if (!pass) {
    errno = cut_ ? EIO : failError_;
    return -1;
  }
  return result;
}

}  // namespace engine::storage
