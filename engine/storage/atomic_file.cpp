#include "engine/storage/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <system_error>
#include <utility>

#include "engine/core/log.h"

namespace engine::storage {
namespace {

WriteFault g_fault = WriteFault::None;
std::function<void()> g_changed;

void NotifyChange() {
  if (g_changed) g_changed();
}

WriteFault TakeFault() {
  WriteFault fault = g_fault;
  g_fault = WriteFault::None;
  return fault;
}

std::string ErrnoText() {
  return std::strerror(errno);
}

// Writes all of `bytes`, going on after short writes and interrupted calls.
bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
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

}  // namespace

void SetFileChangeListener(std::function<void()> listener) {
  g_changed = std::move(listener);
}

void SetWriteFaultForTests(WriteFault fault) {
  g_fault = fault;
}

bool WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes) {
  const WriteFault fault = TakeFault();
  std::filesystem::path temp = target;
  temp += ".tmp-" + std::to_string(::getpid());

  auto fail = [&](const char* step) {
    std::string reason = ErrnoText();
    ::unlink(temp.c_str());
    Log("Could not write " + target.string() + ": " + step + " failed: " + reason);
    return false;
  };

  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return fail("creating the temporary file");
  const char* failedStep = nullptr;
  if (fault == WriteFault::FailWrite) {
    errno = ENOSPC;
    failedStep = "writing";
  } else if (!WriteAll(fd, bytes)) {
    failedStep = "writing";
  } else if (::fsync(fd) != 0) {
    failedStep = "syncing";
  }
  if (failedStep) {
    int saved = errno;
    ::close(fd);
    errno = saved;
    return fail(failedStep);
  }
  if (::close(fd) != 0) return fail("closing");
  if (fault == WriteFault::CrashBeforeRename) {
    Log("Simulated crash before renaming " + temp.string());
    return false;
  }
  // The folder is not synced after the rename: a power cut right after a
  // save may bring back the previous save, but never a damaged one, and a
  // folder sync on every tap of the game would double the cost of a save.
  if (::rename(temp.c_str(), target.c_str()) != 0) return fail("renaming");
  NotifyChange();
  return true;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
  int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno != ENOENT) Log("Could not open " + file.string() + ": " + ErrnoText());
    return std::nullopt;
  }
  std::string content;
  char buffer[64 * 1024];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      Log("Could not read " + file.string() + ": " + ErrnoText());
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    content.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  return content;
}

std::filesystem::path MoveAside(const std::filesystem::path& file, std::string_view tag) {
  std::filesystem::path base = file;
  base += "." + std::string(tag) + "-" + UtcTimestamp();
  std::filesystem::path aside = base;
  std::error_code ec;
  for (int n = 1; std::filesystem::exists(std::filesystem::symlink_status(aside, ec)); ++n) {
    aside = base;
    aside += "-" + std::to_string(n);
  }
  std::filesystem::rename(file, aside, ec);
  if (ec) {
    Log("Could not move " + file.string() + " aside to " + aside.string() + ": " + ec.message());
    return {};
  }
  Log("Moved " + file.string() + " aside to " + aside.string());
  NotifyChange();
  return aside;
}

}  // namespace engine::storage
