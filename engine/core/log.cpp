/*
 * Sends each line to standard error, to the log file if one is open and to the newest LogCapture,
 * under one lock so that lines from different threads do not mix.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {
std::FILE* g_file = nullptr;
LogCapture* g_capture = nullptr;
std::mutex g_lines;  // the storage writer logs from its own thread
}  // namespace

void Log(std::string_view line) {
  std::lock_guard lock(g_lines);
  // A string_view need not end in a zero byte, so the length is passed.
  std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
  if (g_file) {
    std::fprintf(g_file, "%.*s\n", static_cast<int>(line.size()), line.data());
    // Flushed per line, so the message survives an abort right after it.
    std::fflush(g_file);
  }
  if (g_capture) g_capture->lines_.emplace_back(line);
}

void OpenLogFile(const std::filesystem::path& file) {
  CloseLogFile();
  g_file = std::fopen(file.c_str(), "a");
  if (!g_file) Log("Could not open the log file " + file.string());
}

void CloseLogFile() {
  if (g_file) std::fclose(g_file);
  g_file = nullptr;
}

// Captures nest: the innermost gets the lines, so they must end in reverse order.
LogCapture::LogCapture() : previous_(g_capture) {
  g_capture = this;
}
LogCapture::~LogCapture() {
  g_capture = previous_;
}

bool LogCapture::Contains(std::string_view fragment) const {
  for (const auto& l : lines_)
    if (l.find(fragment) != std::string::npos) return true;
  return false;
}

}  // namespace engine
