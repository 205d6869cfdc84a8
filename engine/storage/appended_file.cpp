/*
 * Appends text to a file of limited size and makes one such file the sink of the log. Append opens
 * the file at its first use, counts in size_ what it writes and renames the file before a text
 * that would cross the cap. After a failure fd_ is -1, which makes the next Append open and
 * measure the file anew unless refused_ is set. The log functions keep the sink and g_log in step.
 */
#include "engine/storage/appended_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>

#include "engine/core/log.h"
#include "engine/storage/file_calls.h"

namespace engine::storage {

AppendedFile::AppendedFile(std::filesystem::path file, size_t cap)
    : file_(std::move(file)), cap_(cap) {}

AppendedFile::~AppendedFile() {
  Close();
}

void AppendedFile::Close() {
  if (fd_ >= 0) Files().Close(fd_);
  fd_ = -1;
}

bool AppendedFile::Open() {
  fd_ = Files().Open(file_.c_str(),
                     O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY,
                     0644);
  if (fd_ < 0) {
    // A link, or a pipe no one reads (ENXIO), is never a file to append to.
    refused_ = errno == ELOOP || errno == ENXIO;
    problem_ = file_.string() + " cannot be opened: " + std::strerror(errno);
    return false;
  }
  struct stat info {};
  // Asked of the open descriptor rather than the path, so the file examined is the very one that
  // will be written.
  if (Files().Fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) {
    refused_ = true;
    problem_ = file_.string() + " is not a regular file and is left alone";
    Close();
    return false;
  }
  size_ = static_cast<size_t>(info.st_size);
  return true;
}

bool AppendedFile::Append(std::string_view text) {
  if (refused_) return false;
  if (fd_ < 0 && !Open()) return false;
  // With a cap of 100 and 90 bytes held, 20 more would make 110 and the file is moved; 10 more
  // make exactly 100 and still fit. An empty file takes a text of any length, or one longer than
  // the cap could never be written.
  if (size_ > 0 && size_ + text.size() > cap_) {
    Close();
    std::filesystem::path older = file_;
    older += ".1";
    if (Files().Rename(file_.c_str(), older.c_str()) != 0) {
      problem_ =
          file_.string() + " could not be kept as " + older.string() + ": " + std::strerror(errno);
      return false;
    }
    if (!Open()) return false;
  }
  while (!text.empty()) {
    ssize_t n = Files().Write(fd_, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      problem_ = file_.string() + " could not be written: " + std::strerror(n < 0 ? errno : ENOSPC);
      Close();  // opened again, and measured again, at the next line
      return false;
    }
    size_ += static_cast<size_t>(n);
    text.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

std::string UtcSecondStamp() {
  std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

namespace {
std::unique_ptr<AppendedFile> g_log;
}  // namespace

void OpenLogFile(const std::filesystem::path& file) {
  CloseLogFile();
  g_log = std::make_unique<AppendedFile>(file);
  SetLogSink([told = false](std::string_view line) mutable {
    std::string stamped = UtcSecondStamp() + " ";
    stamped.append(line);
    stamped += '\n';
    // One word on standard error when the file cannot be written, not one a line.
    if (!g_log->Append(stamped) && !told) {
      told = true;
      std::fprintf(stderr, "%s\n", g_log->problem().c_str());
    }
  });
}

void CloseLogFile() {
  // The sink goes first because its lambda uses g_log without a null check.
  SetLogSink(nullptr);
  g_log.reset();
}

}  // namespace engine::storage
