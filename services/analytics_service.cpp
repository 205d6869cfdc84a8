/*
 * Answers the dependency check from the settings and appends named events to a file in the data
 * folder. The two halves share no state: checks run on worker threads whose futures are kept in a
 * list under one mutex, while LogEvent guards its open file with another. Callers may therefore
 * log from any thread, including from a check's continuation.
 */
#include "services/analytics_service.h"

#include <chrono>
#include <ctime>
#include <future>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/log.h"
#include "engine/storage/appended_file.h"
#include "engine/storage/data_folder.h"
#include "services/service_queue.h"
#include "services/settings.h"

namespace services::analytics {
namespace {

// Running checks; a future's destructor waits for its thread, so none
// outlives the program.
std::mutex g_checksMutex;
std::vector<std::future<void>> g_checks;

// strftime knows no fractions of a second, so the milliseconds are added separately, padded to
// three digits: 7 ms ends the text with ".007Z".
std::string UtcNowWithMilliseconds() {
  auto now = std::chrono::system_clock::now();
  std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm utc{};
  // Fills a local tm; plain gmtime would share one buffer between threads that log at once.
  gmtime_r(&seconds, &utc);
  char buffer[40];
  std::strftime(buffer, sizeof buffer, "%Y-%m-%dT%H:%M:%S", &utc);
  char out[48];
  std::snprintf(out, sizeof out, "%s.%03dZ", buffer, static_cast<int>(ms));
  return out;
}

}  // namespace

const char* NameOf(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available:
      return "Available";
    case DependencyStatus::UnavailableDisabled:
      return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid:
      return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing:
      return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission:
      return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdaterequired:
      return "UnavailableUpdaterequired";
    case DependencyStatus::UnavailableUpdating:
      return "UnavailableUpdating";
    case DependencyStatus::UnavailableOther:
      return "UnavailableOther";
  }
  return "UnavailableOther";
}

// Made on the first call and kept until the program ends; each call returns the same object, which
// the caller must not delete.
App* DefaultInstance() {
  static App app;
  return &app;
}

void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> continuation) {
  // Read on the calling thread, so the worker gets a finished value and does not touch the
  // settings.
  DependencyStatus result = Settings().analytics.dependenciesAvailable
                                ? DependencyStatus::Available
                                : DependencyStatus::UnavailableMissing;
#ifdef __EMSCRIPTEN__
  ServiceQueue::Post([continuation, result] { continuation(result); });
#else
  std::lock_guard<std::mutex> lock(g_checksMutex);
  // Drops the futures of finished checks, so the list does not grow with each call; a wait of zero
  // seconds only asks.
  std::erase_if(g_checks, [](std::future<void>& f) {
    return f.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  });
  // The future must be kept: dropped here, its destructor would block until the continuation
  // ended. launch::async forces a real thread, as a deferred task would never count as ready
  // above.
  g_checks.push_back(std::async(std::launch::async, [continuation = std::move(continuation),
                                                     result] { continuation(result); }));
#endif
}

// Holds the mutex while it waits, so a continuation must neither start another check nor call
// this.
void WaitForDependencyChecks() {
  std::lock_guard<std::mutex> lock(g_checksMutex);
  for (std::future<void>& check : g_checks) check.wait();
}

std::filesystem::path EventsFile() {
  return engine::storage::DataFolder() / "analytics_events.jsonl";
}

// The name must be valid UTF-8, as dump() throws otherwise. The ordered JSON type keeps "time"
// ahead of "name" in each line.
void LogEvent(const std::string& name) {
  nlohmann::ordered_json line{{"time", UtcNowWithMilliseconds()}, {"name", name}};
  // The file stays open from event to event while the data folder stays the same.
  static std::mutex mutex;
  static std::unique_ptr<engine::storage::AppendedFile> events;
  static bool told = false;  // of a file that cannot be written, once
  std::lock_guard lock(mutex);
  const std::filesystem::path file = EventsFile();
  if (!events || events->file() != file) {
    events = std::make_unique<engine::storage::AppendedFile>(file);
    told = false;
  }
  // An event that cannot be written is lost. Only the first failure for a file is logged; changing
  // to another file allows one more message.
  if (!events->Append(line.dump() + "\n") && !told) {
    told = true;
    engine::Log("Analytics: the event " + name + " could not be written: " + events->problem());
  }
}

}  // namespace services::analytics
