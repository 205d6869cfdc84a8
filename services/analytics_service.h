#pragma once
#include <filesystem>
#include <functional>
#include <string>

// The stand-in analytics service: an asynchronous dependency check and
// events logged by name, each appended as one JSON line {"time", "name"} to
// "analytics_events.jsonl" in the data folder.
namespace services::analytics {

enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdaterequired,
  UnavailableUpdating,
  UnavailableOther,
};
const char* NameOf(DependencyStatus status);

// The service's default application instance.
struct App {
  std::string name = "[DEFAULT]";
};
App* DefaultInstance();

// Checks the service's dependencies; the continuation runs on a worker
// thread (at the end of a frame in the browser, which has none) and must
// hand its result to the main thread itself.
void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> continuation);
// Waits until every check started so far has run its continuation (at once
// in the browser, where the next frame runs it).
void WaitForDependencyChecks();

// Appends one event line; the time is UTC with milliseconds.
void LogEvent(const std::string& name);
std::filesystem::path EventsFile();

}  // namespace services::analytics
