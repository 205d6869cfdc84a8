#pragma once
#include <sys/types.h>

#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/storage/file_calls.h"

namespace engine::storage {

// A file layer for tests: it counts every call it passes to the real one and
// breaks the scripted call. Install it with ScopedFileCalls.
class FaultyFiles : public FileCalls {
 public:
  // The `call`th call from now (1 is the next one) fails with `error`; the
  // others go through.
  void FailCall(int call, int error);
  // Every call named `call` as calls() shows it ("read SavedGame.json")
  // fails with `error` from now on; 0 ends it.
  void FailEvery(const std::string& call, int error);
  // The next call named `call` ("read SavedGame.json") throws
  // std::bad_alloc, as an allocation made while it runs would when the
  // memory runs out.
  void RunOutOfMemoryAt(const std::string& call);
  // A power cut at the `call`th call from now: that call and every later one
  // fail with EIO (a close still frees its descriptor), and each file loses
  // what was written to it since its last sync.
  void PowerCutAt(int call);
  // From now on every call that would change the disk (opening for writing,
  // renaming, removing, making a folder) fails with `error`, as in a
  // read-only (EROFS) or full folder; 0 ends it.
  void RefuseChanges(int error) { refuseChanges_ = error; }
  // A power cut now, between calls (after the last call of a session).
  void PowerCutNow() { Cut(); }
  // The machine is back on: calls go through again and nothing is scripted.
  void Restart();

  bool cut() const { return cut_; }
  // Every call passed on so far, one line each ("write SavedGame.json.tmp-12").
  const std::vector<std::string>& calls() const { return calls_; }

  int Open(const char* path, int flags, mode_t mode) override;
  ssize_t Read(int fd, void* buffer, size_t size) override;
  ssize_t Write(int fd, const void* bytes, size_t size) override;
  int Fsync(int fd) override;
  int Fstat(int fd, struct stat* info) override;
  int Close(int fd) override;
  int Lock(int fd, int operation) override;
  int Rename(const char* from, const char* to) override;
  int Unlink(const char* path) override;
  int Lstat(const char* path, struct stat* info) override;
  int MakeFolder(const char* path, mode_t mode) override;
  DIR* OpenFolder(const char* path) override;
  dirent* ReadFolder(DIR* folder) override;
  int CloseFolder(DIR* folder) override;

 private:
  using FileId = std::pair<dev_t, ino_t>;
  // A file opened for writing: where it is now, and its content at its last
  // sync (or when it was opened), which a power cut brings back.
  struct Written {
    std::string path;
    std::string synced;
    bool dirty = false;
  };
  // Counts the call; false when it must fail (errno set).
  bool Pass(const char* what, const char* path, bool changes = false);
  bool Pass(const char* what, int fd);
  void Cut();

  // The storage writer's thread calls in too.
  std::recursive_mutex mutex_;
  std::vector<std::string> calls_;
  std::map<int, std::string> fdPaths_;
  std::map<int, FileId> writers_;
  std::map<FileId, Written> written_;
  size_t failAt_ = 0;  // 1-based index into calls_, 0 for none
  int failError_ = 0;
  size_t cutAt_ = 0;
  std::string memoryAt_;
  std::map<std::string, int> failEvery_;
  bool cut_ = false;
  int refuseChanges_ = 0;
};

}  // namespace engine::storage
