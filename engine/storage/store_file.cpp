/*
 * Keeps a store from overwriting a file it could not read. A load reads the file, hands its
 * content to the caller and sets guard_, which Save checks before it writes. Beside the guard,
 * identity_ remembers the file as last read or written, so that a later change from outside can be
 * noticed. A read made ahead carries its own result and identity, and becomes the store's load
 * only if the file still matches.
 */
#include "engine/storage/store_file.h"

#include <sys/stat.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <exception>
#include <new>

#include "engine/core/log.h"
#include "engine/storage/atomic_file.h"
#include "engine/storage/file_calls.h"

namespace engine::storage {
namespace {

std::atomic<int> g_saveProblems = 0;  // counted by the storage writer's thread
std::atomic<int> g_loadProblems = 0;

}  // namespace

int SaveProblemCount() {
  return g_saveProblems + g_loadProblems;
}

std::optional<StoreFile::Identity> StoreFile::IdentityOf(const std::filesystem::path& file) {
  struct stat info {};
  // Lstat does not follow a symbolic link, so a link, like a directory or a missing file, has no
  // identity.
  if (Files().Lstat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  return Identity{info.st_dev, info.st_ino, info.st_size, info.st_mtim};
}

bool StoreFile::Same(const std::optional<Identity>& a, const std::optional<Identity>& b) {
  // Two absent identities do not match: a file that could not be examined never counts as
  // unchanged.
  return a && b && a->device == b->device && a->inode == b->inode && a->size == b->size &&
         a->modified.tv_sec == b->modified.tv_sec && a->modified.tv_nsec == b->modified.tv_nsec;
}

bool StoreFile::Unchanged() const {
  return guard_ == Guard::Writable && Same(IdentityOf(file_), identity_);
}

StoreFile::ReadAhead StoreFile::ReadFirst(
    const std::function<bool(std::string_view)>& takeText) const {
  ReadAhead ahead;
  ahead.identity = IdentityOf(file_);  // taken before the read, as Load does
  try {
    FileRead read = ReadBoundedFile(file_);
    ahead.taken = read.outcome == ReadOutcome::Read && takeText(read.bytes);
  } catch (const std::exception&) {  // the memory ran out: Load will say so
    ahead.taken = false;
  }
  return ahead;
}

bool StoreFile::TakeReadAhead(const ReadAhead& ahead) {
  // Both checks come before anything is changed, so on false the store is as it was and Load can
  // follow.
  if (!ahead.taken || !Same(IdentityOf(file_), ahead.identity)) return false;
  RemoveStaleTemporaries(file_);
  guard_ = Guard::Writable;
  identity_ = ahead.identity;
  return true;
}

LoadOutcome StoreFile::Load(const std::function<bool(const Json&)>& take,
                            const std::function<bool(std::string_view)>& takeText) {
  try {
    return LoadOrThrow(take, takeText);
  } catch (const std::bad_alloc&) {
    // The memory ran out, which says nothing about the file: it stays as it
    // is, and unwritten for the run, as after a read error.
    Log(file_.string() +
        " could not be read: the memory ran out; it is left as it is and not "
        "written until it can be read");
    return Refused();
  }
}

LoadOutcome StoreFile::Refused() {
  identity_.reset();
  guard_ = Guard::Protected;
  ++g_loadProblems;
  return LoadOutcome::Failed;
}

LoadOutcome StoreFile::LoadOrThrow(const std::function<bool(const Json&)>& take,
                                   const std::function<bool(std::string_view)>& takeText) {
  const std::string name = file_.string();
  // Cleared first, so that a way out that does not set it again leaves Unchanged false.
  identity_.reset();
  RemoveStaleTemporaries(file_);
  // Taken before the read: a change while it reads then shows as a change.
  const std::optional<Identity> identity = IdentityOf(file_);
  FileRead read = ReadBoundedFile(file_);
  if (read.outcome == ReadOutcome::Missing) {
    guard_ = Guard::Writable;
    return LoadOutcome::Missing;
  }
  if (read.outcome == ReadOutcome::Failed) {
    Log(name + " is left as it is and not written until it can be read");
    return Refused();
  }
  bool repaired = false;
  std::string why = read.outcome == ReadOutcome::NotRegular ? "it is not a regular file"
                    : read.outcome == ReadOutcome::TooLarge ? "it is too large"
                                                            : "";
  std::optional<Json> parsed;
  bool clean = false;
  try {
    // A file that is too large or not regular has why set already, so neither reader is offered
    // it.
    if (why.empty() && takeText && takeText(read.bytes)) {
      guard_ = Guard::Writable;
      identity_ = identity;
      return LoadOutcome::Loaded;
    }
    if (why.empty()) parsed = ParseStoreText(read.bytes, repaired, why);
    if (parsed) clean = take(*parsed) && !repaired;
  } catch (const std::bad_alloc&) {
    throw;                             // not the file's fault
  } catch (const std::exception& e) {  // no failure of a library may end the game
    // take may have thrown after a good parse; dropping the result sends that file down the same
    // path as one that did not parse.
    parsed.reset();
    why = std::string("reading it failed: ") + e.what();
  }
  if (!parsed) {
    Log(name + " cannot be used (" + why + "); the game goes on from the defaults");
    if (MoveAside(file_, "corrupt").empty()) {
      Log(name + " stays in place and is not written until it can be read or moved");
      return Refused();
    }
    guard_ = Guard::Writable;
    return LoadOutcome::MovedAside;
  }
  if (repaired) Log(name + ": text that was not valid UTF-8 was replaced");
  // The next save replaces the file without what was dropped, so writing is allowed only once the
  // bytes as read are kept. If the copy fails, identity_ stays empty too.
  if (!clean && CopyAside(file_, read.bytes, "corrupt").empty()) {
    Log(name + " is not written until a copy of it as it was read can be kept");
    guard_ = Guard::Protected;
    return LoadOutcome::Loaded;
  }
  guard_ = Guard::Writable;
  identity_ = identity;
  return LoadOutcome::Loaded;
}

bool StoreFile::Save(std::string_view text) {
  if (guard_ == Guard::Unread) {
    struct stat info {};
    // Only ENOENT proves there is no file to lose; another error, such as EACCES, blocks the write
    // as an existing file does.
    if (Files().Lstat(file_.c_str(), &info) == 0 || errno != ENOENT) {
      Log("Not saved: " + file_.string() + " has not been read yet");
      ++g_saveProblems;
      return false;
    }
  } else if (guard_ == Guard::Protected) {
    Log("Not saved: " + file_.string() + " could not be read and is kept as it is");
    ++g_saveProblems;
    return false;
  }
  if (!WriteFileAtomically(file_, text)) {
    ++g_saveProblems;
    return false;
  }
  guard_ = Guard::Writable;
  // The write itself changes the file's identity, its modification time at least; with the old
  // one, the store's own save would look like a change from outside.
  identity_ = IdentityOf(file_);
  return true;
}

}  // namespace engine::storage
