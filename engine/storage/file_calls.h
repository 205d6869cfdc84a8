#pragma once
#include <dirent.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>

namespace engine::storage {

// Every system call that saving and loading a store makes goes through this
// one seam, so that tests can script disk faults (see faulty_files.h). Each
// call keeps its POSIX meaning: -1 (or nullptr) with errno set on failure.
class FileCalls {
 public:
  virtual ~FileCalls() = default;
  virtual int Open(const char* path, int flags, mode_t mode);
  virtual ssize_t Read(int fd, void* buffer, size_t size);
  virtual ssize_t Write(int fd, const void* bytes, size_t size);
  virtual int Fsync(int fd);
  virtual int Fstat(int fd, struct stat* info);
  virtual int Close(int fd);
  // flock(2): held for the open file, released by the system when it closes
  // or the process dies.
  virtual int Lock(int fd, int operation);
  virtual int Rename(const char* from, const char* to);
  virtual int Unlink(const char* path);
  virtual int Lstat(const char* path, struct stat* info);
  virtual int MakeFolder(const char* path, mode_t mode);
  virtual DIR* OpenFolder(const char* path);
  // The next entry, or nullptr at the end (errno unchanged) or on failure.
  virtual dirent* ReadFolder(DIR* folder);
  virtual int CloseFolder(DIR* folder);
};

// The calls in use: the real ones unless a test installed others.
FileCalls& Files();

// Routes every storage call through `calls` while it lives (tests).
class ScopedFileCalls {
 public:
  explicit ScopedFileCalls(FileCalls& calls);
  ~ScopedFileCalls();
  ScopedFileCalls(const ScopedFileCalls&) = delete;
  ScopedFileCalls& operator=(const ScopedFileCalls&) = delete;

 private:
  FileCalls* previous_;
};

}  // namespace engine::storage
