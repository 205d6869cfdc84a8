#pragma once
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/options.h"
#include "engine/core/engine.h"
#include "engine/platform/platform.h"
#include "engine/ui/ui_system.h"

namespace app {

// The running game: the platform, the engine with every scene, and the
// interface between them, started in the scene with build number 0.
class App {
 public:
  static constexpr float kStep = 1.0f / 60.0f;

  // Options must have been applied to the environment (ApplyEnvironment)
  // before anything reads the data folder.
  explicit App(const Options& options);
  ~App();

  // Plays until the window closes, the game quits or --frames run out; runs
  // the script instead when one is given. Returns the process exit code.
  int Run();
  // One frame: the device's events, one engine step, the frame pacing.
  void Frame();
  // Draws the current state and writes it as PNG; false on failure.
  bool Screenshot(const std::filesystem::path& file);

  engine::Engine& engine() { return *engine_; }
  engine::platform::Platform& platform() { return *platform_; }
  bool quitting() const;

 private:
  int RunHeadlessDemo();
  int RunMonkey();
  void PrintTimes() const;

  Options options_;
  uint32_t seed_ = 0;
  std::chrono::steady_clock::time_point started_;
  std::unique_ptr<engine::platform::Platform> platform_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<engine::ui::UiSystem> ui_;
  std::chrono::steady_clock::time_point lastFrame_;
  double startupMs_ = -1;
  std::vector<double> stepMs_;
};

// Sets what the options say for the whole process: the data folder.
void ApplyEnvironment(const Options& options);
// Whether a display can be opened ($DISPLAY or $WAYLAND_DISPLAY is set).
bool HasDisplay();

}  // namespace app
