#include "engine/storage/file_calls.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <csignal>
#include <mutex>

#include "engine/storage/queued_writes.h"
#include "engine/storage/store_writer.h"

namespace engine::storage {
namespace {

FileCalls g_real;
FileCalls* g_current = &g_real;

// Under a file-size limit (ulimit -f) a write past it raises SIGXFSZ, which
// ends the process; ignored, the write fails with EFBIG like a full disk and
// the game goes on.
void IgnoreFileSizeSignal() {
  static std::once_flag once;
  std::call_once(once, [] { std::signal(SIGXFSZ, SIG_IGN); });
}

}  // namespace

int FileCalls::Open(const char* path, int flags, mode_t mode) {
  if (flags & (O_WRONLY | O_RDWR)) IgnoreFileSizeSignal();
  return ::open(path, flags, mode);
}
ssize_t FileCalls::Read(int fd, void* buffer, size_t size) {
  return ::read(fd, buffer, size);
}
ssize_t FileCalls::Write(int fd, const void* bytes, size_t size) {
  return ::write(fd, bytes, size);
}
int FileCalls::Fsync(int fd) {
  return ::fsync(fd);
}
int FileCalls::Fstat(int fd, struct stat* info) {
  return ::fstat(fd, info);
}
int FileCalls::Close(int fd) {
  return ::close(fd);
}
int FileCalls::Lock(int fd, int operation) {
  return ::flock(fd, operation);
}
int FileCalls::Rename(const char* from, const char* to) {
  return ::rename(from, to);
}
int FileCalls::Unlink(const char* path) {
  return ::unlink(path);
}
int FileCalls::Lstat(const char* path, struct stat* info) {
  return ::lstat(path, info);
}
int FileCalls::MakeFolder(const char* path, mode_t mode) {
  return ::mkdir(path, mode);
}
DIR* FileCalls::OpenFolder(const char* path) {
  return ::opendir(path);
}
dirent* FileCalls::ReadFolder(DIR* folder) {
  return ::readdir(folder);
}
int FileCalls::CloseFolder(DIR* folder) {
  return ::closedir(folder);
}

FileCalls& Files() {
  return *g_current;
}

// The storage writers' threads make calls too: the layer changes only
// between their writes.
ScopedFileCalls::ScopedFileCalls(FileCalls& calls) : previous_(g_current) {
  WaitForStoreWrites();
  PictureWrites().Wait();
  g_current = &calls;
}

ScopedFileCalls::~ScopedFileCalls() {
  WaitForStoreWrites();
  PictureWrites().Wait();
  g_current = previous_;
}

}  // namespace engine::storage
