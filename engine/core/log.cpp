/*
 * Sends each line to standard error, the sink and the newest capture under one lock, so lines from
 * several threads stay whole. The lock is not recursive, so a sink must not call Log.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace engine {
namespace {
std::function<void(std::string_view)> g_sink;
LogCapture* g_capture = nullptr;
std::mutex g_lines;  // the storage writer logs from its own thread
}  // namespace

void Log(std::string_view line) {
  std::lock_guard lock(g_lines);
  std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
  if (g_sink) g_sink(line);
  if (g_capture) g_capture->lines_.emplace_back(line);
}

void SetLogSink(std::function<void(std::string_view)> sink) {
  std::lock_guard lock(g_lines);
  g_sink = std::move(sink);
}

// Captures nest: the newest receives the lines and its destructor reinstates the previous one.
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
