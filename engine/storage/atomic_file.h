#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/limits.h"

namespace engine::storage {

// Replaces `target` with `bytes` so that a crash or power cut at any moment
// leaves either the old file or the new one, never a mix: the bytes go to
// "<target>.tmp-<pid>" beside it, are synced, and the temporary file is
// renamed over the target (the folder is not synced: see the .cpp). On failure
// the temporary file is removed, one log line says what failed, the target is
// untouched, the result is false and `error`, when given, gets the errno of
// the step that failed (ENOSPC: the disk is full).
bool WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                         int* error = nullptr);

// What reading a file found.
enum class ReadOutcome {
  Read,        // `bytes` holds the whole file
  Missing,     // no such file
  NotRegular,  // a folder, a device, a pipe, ...: never read
  TooLarge,    // bigger than the limit: never read whole
  Failed,      // an I/O error: the file may be fine, try again later
};
struct FileRead {
  ReadOutcome outcome = ReadOutcome::Failed;
  std::string bytes;
};

// Reads a regular file of at most `maxBytes`, opened without blocking (a named
// pipe in its place cannot hang the game). Every outcome but Read and Missing
// is logged.
FileRead ReadBoundedFile(const std::filesystem::path& file, size_t maxBytes = kMaxStoreFileBytes);

// The whole content of `file` as ReadBoundedFile reads it, or nullopt.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

// Renames `file` to "<file>.<tag>-<yyyyMMddTHHmmssZ>" (UTC), adding "-1",
// "-2", ... when that name is taken, so that a damaged file is kept for a
// look rather than overwritten. Logs the move; returns the new path, or an
// empty path when the rename failed.
std::filesystem::path MoveAside(const std::filesystem::path& file, std::string_view tag);

// Called after each file that WriteFileAtomically replaced or MoveAside
// moved (the browser build copies the data folder to the page's storage
// then); nullptr for none.
void SetFileChangeListener(std::function<void()> listener);

// Writes `bytes` (a file as it was read) crash-safely to a fresh name of the
// same shape as MoveAside's, leaving `file` in place. Returns the copy's path,
// or an empty path when it could not be written.
std::filesystem::path CopyAside(const std::filesystem::path& file, std::string_view bytes,
                                std::string_view tag);

// Removes "<target>.tmp-<pid>" files left by a crashed writer: those of this
// process and of processes that no longer exist (another running copy of the
// game keeps its own).
void RemoveStaleTemporaries(const std::filesystem::path& target);

// Removes every "<name>.tmp-<pid>" file of `folder` left by a process that no
// longer exists (a folder of pictures, which any copy of the game may write).
void RemoveStaleTemporariesIn(const std::filesystem::path& folder);

}  // namespace engine::storage
