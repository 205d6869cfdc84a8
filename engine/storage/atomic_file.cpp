/*
 * Writes, reads, sets aside and cleans up files so that a crash at any step leaves something
 * usable. A write goes to a temporary file that is synced and then renamed over the target;
 * setting aside looks for a free name first, and CopyAside then writes through the same atomic
 * path. Helpers report their reason in errno, so callers must read it before any other call can
 * change it. g_changed is run after a successful rename, and the two cleaning functions share one
 * folder scan that differs only in its test of the writer's pid.
 */
#include "engine/storage/atomic_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/storage/file_calls.h"

namespace engine::storage {
namespace {

std::function<void()> g_changed;

void NotifyChange() {
  if (g_changed) g_changed();
}

std::string ErrnoText() {
  return std::strerror(errno);
}

// Writes all of `bytes`, going on after short writes and interrupted calls.
bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = Files().Write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // Without this exit the loop would spin for ever, and errno has to be set by hand because a
    // write that returns 0 does not set it.
    if (n == 0) {  // no progress on a regular file means no room
      errno = ENOSPC;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

std::string UtcTimestamp() {
  std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

// "<file>.<tag>-<UTC>", or with "-1", "-2", ... the first such name not
// taken; empty when the folder cannot be looked at (errno set).
std::filesystem::path FreeAsideName(const std::filesystem::path& file, std::string_view tag) {
  std::filesystem::path base = file;
  std::string suffix = ".";
  suffix.append(tag).append("-").append(UtcTimestamp());
  base += suffix;
  std::filesystem::path aside = base;
  struct stat info {};
  // If the plain name is taken, n is 1 and "-1" is tried, then "-2"; each try starts from base
  // again so that suffixes do not pile up. The first failing Lstat ends the loop, and its errno
  // tells a free name (ENOENT) from a folder that cannot be searched. Lstat also counts a dangling
  // link as a taken name.
  for (int n = 1; Files().Lstat(aside.c_str(), &info) == 0; ++n) {
    aside = base;
    aside += "-";
    aside += std::to_string(n);
  }
  if (errno != ENOENT) return {};
  return aside;
}

}  // namespace

void SetFileChangeListener(std::function<void()> listener) {
  g_changed = std::move(listener);
}

bool WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes, int* error) {
  // Kept beside the target because a rename works only within one file system. The pid separates
  // processes, not threads: two writes of the same target in one process must not overlap.
  std::filesystem::path temp = target;
  temp += ".tmp-" + std::to_string(::getpid());

  auto fail = [&](const char* step) {
    // Read before Unlink and Log, either of which may change errno.
    if (error) *error = errno;
    std::string reason = ErrnoText();
    Files().Unlink(temp.c_str());
    Log("Could not write " + target.string() + ": " + step + " failed: " + reason);
    return false;
  };

  int fd = Files().Open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return fail("creating the temporary file");
  const char* failedStep = nullptr;
  if (!WriteAll(fd, bytes))
    failedStep = "writing";
  else if (Files().Fsync(fd) != 0)
    failedStep = "syncing";
  if (failedStep) {
    // Closing may change errno, while fail() must report the step that really failed.
    int saved = errno;
    Files().Close(fd);
    errno = saved;
    return fail(failedStep);
  }
  // Some file systems report a write error only at close, so this counts as a failed save while
  // the target is still the old file.
  if (Files().Close(fd) != 0) return fail("closing");
  // The folder is not synced after the rename: a power cut right after a
  // save may bring back the previous save, but never a damaged one, and a
  // folder sync on every tap of the game would double the cost of a save.
  if (Files().Rename(temp.c_str(), target.c_str()) != 0) return fail("renaming");
  // Comes after the rename so that a listener which copies the folder finds the new content under
  // its final name.
  NotifyChange();
  return true;
}

FileRead ReadBoundedFile(const std::filesystem::path& file, size_t maxBytes) {
  FileRead result;
  int fd = Files().Open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0);
  if (fd < 0) {
    if (errno == ENOENT) {
      result.outcome = ReadOutcome::Missing;
    } else {
      Log("Could not open " + file.string() + ": " + ErrnoText());
    }
    return result;
  }
  // The descriptor is closed however the read ends, a failed allocation too.
  struct Closer {
    int fd;
    ~Closer() {
      if (fd >= 0) Files().Close(fd);
    }
  } closer{fd};
  auto finish = [&](ReadOutcome outcome, const std::string& why) {
    if (!why.empty()) Log("Could not read " + file.string() + ": " + why);
    // Setting closer.fd to -1 keeps the destructor from closing the same number again, when it
    // might already belong to another file.
    Files().Close(std::exchange(closer.fd, -1));
    result.outcome = outcome;
    if (outcome != ReadOutcome::Read) result.bytes.clear();
    return result;
  };
  struct stat info {};
  if (Files().Fstat(fd, &info) != 0) return finish(ReadOutcome::Failed, ErrnoText());
  if (!S_ISREG(info.st_mode)) return finish(ReadOutcome::NotRegular, "it is not a regular file");
  const std::string tooLarge = "it is larger than " + std::to_string(maxBytes) + " bytes";
  // Refuses by the reported size before any memory is reserved; the loop below checks again
  // because the file can still grow.
  if (static_cast<uint64_t>(info.st_size) > maxBytes)
    return finish(ReadOutcome::TooLarge, tooLarge);
  result.bytes.reserve(static_cast<size_t>(info.st_size));
  char buffer[64 * 1024];
  for (;;) {
    ssize_t n = Files().Read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return finish(ReadOutcome::Failed, ErrnoText());
    if (n == 0) break;
    // Tested before the append, so the result never holds more than maxBytes. With a limit of 100,
    // a file of exactly 100 bytes is read whole, and one further byte makes 101 and ends in
    // TooLarge.
    if (result.bytes.size() + static_cast<size_t>(n) > maxBytes)  // it grew while read
      return finish(ReadOutcome::TooLarge, tooLarge);
    result.bytes.append(buffer, static_cast<size_t>(n));
  }
  return finish(ReadOutcome::Read, "");
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
  FileRead read = ReadBoundedFile(file);
  if (read.outcome != ReadOutcome::Read) return std::nullopt;
  return std::move(read.bytes);
}

std::filesystem::path MoveAside(const std::filesystem::path& file, std::string_view tag) {
  std::filesystem::path aside = FreeAsideName(file, tag);
  // When no name was found the rename is skipped, so errno is still the one FreeAsideName left for
  // the log line.
  if (aside.empty() || Files().Rename(file.c_str(), aside.c_str()) != 0) {
    Log("Could not move " + file.string() + " aside to " + aside.string() + ": " + ErrnoText());
    return {};
  }
  Log("Moved " + file.string() + " aside to " + aside.string());
  NotifyChange();
  return aside;
}

std::filesystem::path CopyAside(const std::filesystem::path& file, std::string_view bytes,
                                std::string_view tag) {
  std::filesystem::path copy = FreeAsideName(file, tag);
  // There is no NotifyChange here, since WriteFileAtomically already calls it for the copy.
  if (copy.empty() || !WriteFileAtomically(copy, bytes)) {
    Log("Could not keep a copy of " + file.string() + " as it was read");
    return {};
  }
  Log("Kept a copy of " + file.string() + " as it was read in " + copy.string());
  return copy;
}

namespace {

// Removes the temporary files "<name>.tmp-<pid>" of `folder` for which
// `stale` says yes, given the name before ".tmp-" and the writer's pid.
void RemoveTemporaries(const std::filesystem::path& folder,
                       const std::function<bool(std::string_view, pid_t)>& stale) {
  DIR* dir = Files().OpenFolder(folder.c_str());
  if (!dir) {
    Log("Could not look for leftover temporary files in " + folder.string() + ": " + ErrnoText());
    return;
  }
  std::vector<std::string> found;
  while (dirent* entry = Files().ReadFolder(dir)) {
    std::string_view name = entry->d_name;
    // The last mark counts: "a.tmp-1.tmp-22" gives the name "a.tmp-1" and the pid 22. A mark at
    // the very start leaves no name and is skipped.
    const size_t mark = name.rfind(".tmp-");
    if (mark == std::string_view::npos || mark == 0) continue;
    std::string_view digits = name.substr(mark + 5);
    // At most nine digits, so the largest value, 999999999, fits a 32-bit pid and std::stol cannot
    // throw.
    if (digits.empty() || digits.size() > 9 ||
        digits.find_first_not_of("0123456789") != std::string_view::npos)
      continue;
    if (stale(name.substr(0, mark), static_cast<pid_t>(std::stol(std::string(digits)))))
      found.emplace_back(name);
  }
  Files().CloseFolder(dir);
  // Removal waits until the folder is closed, so that the listing does not change while it is
  // read.
  for (const std::string& name : found) {
    std::filesystem::path leftover = folder / name;
    if (Files().Unlink(leftover.c_str()) == 0)
      Log("Removed the leftover temporary file " + leftover.string());
    else
      Log("Could not remove the leftover temporary file " + leftover.string() + ": " + ErrnoText());
  }
}

// Signal 0 delivers nothing and only checks that the process exists. Just ESRCH means gone; EPERM
// means it runs under another user, so its file is kept.
bool Gone(pid_t pid) {
  return ::kill(pid, 0) != 0 && errno == ESRCH;
}

}  // namespace

void RemoveStaleTemporaries(const std::filesystem::path& target) {
  const std::string base = target.filename().string();
  std::filesystem::path folder = target.parent_path();
  // A bare file name has an empty parent path, which cannot be opened as a folder.
  if (folder.empty()) folder = ".";
  RemoveTemporaries(folder, [&base](std::string_view name, pid_t pid) {
    // A file with our own pid counts as left by an earlier process that had the same number, so
    // this must not run while this process is writing the target.
    return name == base && (pid == ::getpid() || Gone(pid));
  });
}

void RemoveStaleTemporariesIn(const std::filesystem::path& folder) {
  // Files with our own pid are kept here, since another part of this process may be writing one in
  // the folder.
  RemoveTemporaries(folder,
                    [](std::string_view, pid_t pid) { return pid != ::getpid() && Gone(pid); });
}

}  // namespace engine::storage
