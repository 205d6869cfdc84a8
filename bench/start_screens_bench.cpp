// The first frame of the screens that show while the game starts and loads
// (the consent scene, the first loading screen, the loading screen), from a
// fresh texture cache: with the backdrop's raster made in the frame (0, as
// before) and beside it (1). Run both in the same run and compare the ratio:
// the machine is shared. "worst_after_ms" is the costliest of the frames
// after the first until the backdrop shows (the one that takes its raster in).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/platform/graphics.h"
#include "engine/platform/platform.h"
#include "engine/storage/preferences.h"
#include "engine/ui/ui_system.h"
#include "scenes/scenes.h"

namespace {
namespace fs = std::filesystem;

const char* const kScreens[] = {"Consent", "Splash", "Loading"};

class StartScreen {
 public:
  explicit StartScreen(bool besideFrame) {
    dir_ = fs::temp_directory_path() / ("dressup-start-bench-" + std::to_string(getpid()));
    fs::create_directories(dir_);
    std::ofstream(dir_ / "prefs.json") << R"({"IsInfoPanel_Set": 1})";
    setenv("DRESSUP_DATA_DIR", dir_.c_str(), 1);
    engine::storage::Preferences::ResetSharedForTests();
    engine::platform::PlatformOptions o;
    o.headless = true;
    o.sound = false;
    platform_ = std::make_unique<engine::platform::Platform>(o);
    platform_->graphics().SetRastersBesideFrame(besideFrame);
    engine_ = std::make_unique<engine::Engine>();
    ui_ = std::make_unique<engine::ui::UiSystem>(*engine_, *platform_);
    scenes::RegisterAll(*engine_);
  }
  ~StartScreen() {
    ui_.reset();
    engine_.reset();
    platform_.reset();
    engine::storage::Preferences::ResetSharedForTests();
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  void Open(const std::string& scene) { engine_->LoadSceneNow(scene); }
  void Frame() {
    engine_->Step(1.0f / 60);
    platform_->NewFrame();
    platform_->DrawFrame();
  }
  bool rastersPending() { return platform_->graphics().rastersPending() > 0; }

 private:
  fs::path dir_;
  std::unique_ptr<engine::platform::Platform> platform_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<engine::ui::UiSystem> ui_;
};

double MsSince(std::chrono::steady_clock::time_point t) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
}

// The three screens in the order the game shows them, each from the frame
// that builds it, on one fresh platform: the argument is 0 for the backdrop's
// raster made in the frame, 1 for beside it. Between screens nothing waits
// for the rasters, as in the game, where a returning player passes the
// consent scene in a frame.
void BM_StartScreensFirstFrames(benchmark::State& state) {
  const bool besideFrame = state.range(0) != 0;
  double firstMs[std::size(kScreens)] = {}, worstAfter = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto screen = std::make_unique<StartScreen>(besideFrame);
    state.ResumeTiming();
    for (size_t i = 0; i < std::size(kScreens); ++i) {
      auto t = std::chrono::steady_clock::now();
      screen->Open(kScreens[i]);
      screen->Frame();
      firstMs[i] += MsSince(t);
    }
    state.PauseTiming();
    // The frames after the last screen's first, until its backdrop is drawn.
    for (int n = 0; screen->rastersPending() && n < 600; ++n) {
      auto t = std::chrono::steady_clock::now();
      screen->Frame();
      worstAfter = std::max(worstAfter, MsSince(t));
    }
    screen.reset();
    state.ResumeTiming();
  }
  for (size_t i = 0; i < std::size(kScreens); ++i)
    state.counters[std::string(kScreens[i]) + "_ms"] =
        firstMs[i] / static_cast<double>(state.iterations());
  state.counters["worst_after_ms"] = worstAfter;
  state.SetLabel(besideFrame ? "beside the frame" : "in the frame");
}
BENCHMARK(BM_StartScreensFirstFrames)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

}  // namespace
