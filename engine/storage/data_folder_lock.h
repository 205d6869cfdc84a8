#pragma once
#include <filesystem>

namespace engine::storage {

// One running copy of the game per data folder: the copy that holds the lock
// on "dressup.lock" in it. The lock is the system's (flock), so it goes with
// the process however it ends, a crash or SIGKILL too; the file itself stays
// (it holds nothing, and removing it would let two copies lock two files).
// In a web page the page takes the browser's own lock for the tab before the
// game starts, and tells the game whether another tab has it.
class DataFolderLock {
 public:
  enum class State {
    Held,     // this copy has the folder
    Taken,    // another running copy has it: this one must write nothing
    Unknown,  // the lock could not be taken or asked for (a read-only folder,
              // a file system without locks): the game plays on, logged
  };
  static constexpr const char* kFileName = "dressup.lock";

  // Takes the lock of `folder`, without waiting.
  explicit DataFolderLock(const std::filesystem::path& folder);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  State state() const { return state_; }

 private:
  void LockFileIn(const std::filesystem::path& folder);
  int fd_ = -1;
  State state_ = State::Unknown;
};

}  // namespace engine::storage
