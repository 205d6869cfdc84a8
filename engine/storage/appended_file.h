#pragma once
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/storage/limits.h"

namespace engine::storage {

// A file the game only ever appends lines to (the log, the analytics
// events), by the store rules: a regular file only, opened without blocking
// and without following a link, so that a named pipe or a device in its
// place is left alone instead of hanging the game. Once it would grow past
// `cap` it is kept as "<name>.1" (replacing an older one) and a fresh file is
// started. Nothing here logs: the log itself writes through it.
class AppendedFile {
 public:
  explicit AppendedFile(std::filesystem::path file, size_t cap = kMaxAppendedFileBytes);
  ~AppendedFile();
  AppendedFile(const AppendedFile&) = delete;
  AppendedFile& operator=(const AppendedFile&) = delete;

  const std::filesystem::path& file() const { return file_; }
  // Appends `text` whole; false when the file cannot be written, and then
  // problem() says why. A file that is not a regular one is never tried
  // again; other failures are tried again at the next line.
  bool Append(std::string_view text);
  const std::string& problem() const { return problem_; }

 private:
  bool Open();
  void Close();

  std::filesystem::path file_;
  size_t cap_;
  int fd_ = -1;
  size_t size_ = 0;  // of the file as it stands
  bool refused_ = false;
  std::string problem_;
};

// The game's log file: every line logged from now on is also appended to
// `file`, after its UTC time ("2027-01-03T05:02:14Z ").
void OpenLogFile(const std::filesystem::path& file);
void CloseLogFile();

// "2027-01-03T05:02:14Z": the time now in UTC, to the second.
std::string UtcSecondStamp();

}  // namespace engine::storage
