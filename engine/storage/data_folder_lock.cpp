/*
 * Finds out at construction whether this process may use a data folder, and holds the lock until
 * destruction. In a web page the answer comes from an environment variable; elsewhere LockFileIn
 * opens the lock file and asks for the lock.
 */
#include "engine/storage/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/core/log.h"
#include "engine/storage/file_calls.h"

namespace engine::storage {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
#ifdef __EMSCRIPTEN__
  // The page took the browser's lock, or found another tab holding it.
  const char* taken = std::getenv("DRESSUP_FOLDER_TAKEN");
  // Only a value starting with '1' means Taken; an unset variable means Held.
  state_ = taken && *taken == '1' ? State::Taken : State::Held;
  (void)folder;
#else
  LockFileIn(folder);
#endif
}

void DataFolderLock::LockFileIn(const std::filesystem::path& folder) {
  const std::filesystem::path file = folder / kFileName;
  const std::string name = file.string();
  fd_ = Files().Open(file.c_str(),
                     O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0644);
  if (fd_ < 0) {
    Log("Could not open " + name + " (" + std::strerror(errno) +
        "): nothing keeps a second copy of the game off this folder");
    return;
  }
  struct stat info {};
  if (Files().Fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) {
    Log(name + " is not a regular file: nothing keeps a second copy of the game off this folder");
    // Leaves state_ at Unknown, and the destructor closes the descriptor.
    return;
  }
  // LOCK_NB makes a lock held elsewhere fail at once with EWOULDBLOCK, the one error that proves
  // another holder.
  if (Files().Lock(fd_, LOCK_EX | LOCK_NB) == 0) {
    state_ = State::Held;
  } else if (errno == EWOULDBLOCK) {
    state_ = State::Taken;
  } else {
    Log("Could not lock " + name + " (" + std::strerror(errno) +
        "): nothing keeps a second copy of the game off this folder");
  }
}

DataFolderLock::~DataFolderLock() {
  if (fd_ >= 0) Files().Close(fd_);  // the system lets go of the lock with it
}

}  // namespace engine::storage
