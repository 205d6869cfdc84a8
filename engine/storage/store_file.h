#pragma once
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/json_text.h"

namespace engine::storage {

// How a store's last read of its file went.
enum class LoadOutcome {
  Missing,     // no file yet: the first save creates it
  Loaded,      // read and taken (damaged parts dropped, with a copy kept)
  MovedAside,  // unusable (not a regular file, too large, too deep, not a
               // JSON object): renamed to "<name>.corrupt-<UTC>"
  Failed,      // could not be read (an I/O error, the memory ran out), or an
               // unusable file could not be moved: the file is left alone
               // until a later read succeeds
};

// The disk rules that the save file and the preferences share: bounded reads,
// unusable files moved aside, a copy kept of a file from which anything had
// to be dropped, and no write over a file that has not been read (or moved
// aside) successfully, so that a passing disk error never costs the player
// the file.
class StoreFile {
 public:
  explicit StoreFile(std::filesystem::path file) : file_(std::move(file)) {}
  const std::filesystem::path& file() const { return file_; }

  // Removes leftover temporary files, reads the file and hands its object to
  // `take`, which fills the store and returns false when it had to drop or
  // default anything. Logs what went wrong, never throws. `takeText`, when
  // given, is offered the file's bytes first: a store's own reader of the
  // layout it writes, which returns true when it took the whole file (then
  // `take` is not called).
  LoadOutcome Load(const std::function<bool(const Json&)>& take,
                   const std::function<bool(std::string_view)>& takeText = {});

  // Writes `text` crash-safely, unless the file must be left alone (then
  // nothing is written and the result is false, as for a failed write). A
  // store that never loaded may write only where there is no file. Every
  // save that does not reach the disk is counted for the player's notice.
  bool Save(std::string_view text);

  // A read of the file made ahead of the store's first Load, beside the
  // frame (a loading screen's idle time).
  struct ReadAhead;
  // Reads the file and offers its bytes to `takeText` alone, changing nothing
  // on the disk nor in the store: safe on another thread while the store is
  // idle. A file `takeText` does not take whole is left to Load.
  ReadAhead ReadFirst(const std::function<bool(std::string_view)>& takeText) const;
  // Takes a read made ahead as this store's load when `takeText` took the
  // file and the file is still as it was read (then true, as for a Load
  // that loaded it); otherwise false, and Load reads it.
  bool TakeReadAhead(const ReadAhead& ahead);

  // Whether the file is still the one this store last read or wrote, by its
  // identity (device, inode, size, modification time): false when it was
  // changed, replaced or removed since, or when it is not writable.
  bool Unchanged() const;

 private:
  enum class Guard { Unread, Writable, Protected };
  struct Identity {
    dev_t device;
    ino_t inode;
    off_t size;
    timespec modified;
  };
  LoadOutcome LoadOrThrow(const std::function<bool(const Json&)>& take,
                          const std::function<bool(std::string_view)>& takeText);
  // The file is left alone for now: counted for the player's notice.
  LoadOutcome Refused();
  static std::optional<Identity> IdentityOf(const std::filesystem::path& file);
  static bool Same(const std::optional<Identity>& a, const std::optional<Identity>& b);
  std::filesystem::path file_;
  Guard guard_ = Guard::Unread;
  std::optional<Identity> identity_;  // of the file as last read or written
};

struct StoreFile::ReadAhead {
  std::optional<Identity> identity;  // of the file as it was read
  bool taken = false;                // `takeText` took it whole
};

// Saves that did not reach the disk since the game started, and loads that
// left a store unwritable (from then on, progress is not kept).
int SaveProblemCount();

}  // namespace engine::storage
