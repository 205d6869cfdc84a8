#pragma once
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/options.h"
#include "engine/core/engine.h"
#include "engine/platform/platform.h"
#include "engine/storage/data_folder_lock.h"
#include "engine/ui/ui_system.h"

namespace app {

class ScriptDriver;

// The running game: the platform, the engine with every scene, and the
// interface between them, started in the scene with build number 0.
class App {
 public:
  static constexpr float kStep = 1.0f / 60.0f;
  // The exit code of a copy started while another runs on the same data folder.
  static constexpr int kAlreadyOpenExitCode = 4;

  // Options must have been applied to the environment (ApplyEnvironment)
  // before anything reads the data folder. A copy that finds another running
  // on its data folder builds nothing and writes nothing: Run() then tells
  // the player and returns kAlreadyOpenExitCode.
  explicit App(const Options& options);
  ~App();

  // Plays until the window closes, the game quits or --frames run out; runs
  // the script instead when one is given. Returns the process exit code. In a
  // web page this hands the main loop to the page and returns at once: the
  // App must then outlive main().
  int Run();
  // One frame: the device's events, one engine step, the frame pacing.
  void Frame();
  // Draws the current state and writes it as PNG; false on failure.
  bool Screenshot(const std::filesystem::path& file);

  engine::Engine& engine() { return *engine_; }
  engine::platform::Platform& platform() { return *platform_; }
  engine::ui::UiSystem& ui() { return *ui_; }
  bool quitting() const;

 private:
  int RefuseSecondCopy() const;
  int RunHeadlessDemo();
  // One turn of the main loop: a slice of the script, or one frame of play.
  // False when the loop is to end.
  bool LoopTurn();
  // In a web page: as many script steps as fit in a display frame, drawing
  // only the last. False once the script has ended.
  bool PlayScriptSlice();
  void NoteTimes();
  // A line of the --frame-times file for the frame just played.
  void WriteFrameTimes(double stepMs, bool drawn);
  int RunMonkey();
  void PrintTimes() const;

  Options options_;
  std::unique_ptr<engine::storage::DataFolderLock> folderLock_;
  bool alreadyOpen_ = false;
  uint32_t seed_ = 0;
  std::chrono::steady_clock::time_point started_;
  std::unique_ptr<engine::platform::Platform> platform_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<engine::ui::UiSystem> ui_;
  std::unique_ptr<ScriptDriver> script_;  // while a script plays
  int exitCode_ = 0;
  int framesPlayed_ = 0;
  std::string sceneShown_;
  std::chrono::steady_clock::time_point lastFrame_;
  double startupMs_ = -1;
  std::vector<double> stepMs_;
  std::vector<double> drawMs_;
  std::FILE* frameTimes_ = nullptr;
  long frameNumber_ = 0;
};

// Sets what the options say for the whole process: the data folder.
void ApplyEnvironment(const Options& options);

}  // namespace app
