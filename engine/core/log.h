#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The game's debug log: plain lines, no levels, to standard error and to the
// sink once one is set (the app's log file: engine::storage::OpenLogFile).
void Log(std::string_view line);

// Hands every line logged from now on to `sink` too (called under the log's
// own lock, one line at a time); nullptr for none.
void SetLogSink(std::function<void(std::string_view)> sink);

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
