#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The game's debug log: plain lines, no levels, to standard error and to the
// log file once one is opened.
void Log(std::string_view line);

// Opens (appending) the log file; the app opens one in the data folder.
void OpenLogFile(const std::filesystem::path& file);
void CloseLogFile();

// Collects every logged line while it lives, so tests can check what was said.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  const std::vector<std::string>& lines() const { return lines_; }
  bool Contains(std::string_view fragment) const;

 private:
  friend void Log(std::string_view line);
  std::vector<std::string> lines_;
  LogCapture* previous_;
};

}  // namespace engine
