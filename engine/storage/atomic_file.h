#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine::storage {

// Replaces `target` with `bytes` so that a crash or power cut at any moment
// leaves either the old file or the new one, never a mix: the bytes go to
// "<target>.tmp-<pid>" beside it, are synced, and the temporary file is
// renamed over the target (the folder is not synced: see the .cpp). On failure
// the temporary file is removed, one log line says what failed, the target is
// untouched and the result is false.
bool WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes);

// The whole content of `file`, or nullopt when it cannot be opened or read.
// A missing file is not logged (it is the normal first start); other failures are.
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

// Makes the next WriteFileAtomically fail on purpose, once.
// CrashBeforeRename: stop after the temporary file is written and synced and
// leave it behind, as a process killed at that moment would; return false.
// FailWrite: fail the write as a full disk would (temporary file removed).
enum class WriteFault { None, CrashBeforeRename, FailWrite };
void SetWriteFaultForTests(WriteFault fault);

}  // namespace engine::storage
