// Frame costs of the interface headless: update-only frames, captured frames,
// a minute of headless play with a screenshot, and start-up to the first
// drawn frame.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "app/app.h"
#include "engine/core/engine.h"
#include "engine/platform/platform.h"
#include "engine/storage/preferences.h"
#include "engine/ui/builders.h"
#include "engine/ui/ui_system.h"

namespace {
namespace fs = std::filesystem;
namespace ui = engine::ui;

fs::path BenchFolder() {
  fs::path dir = fs::temp_directory_path() / ("dressup-platform-bench-" + std::to_string(getpid()));
  fs::create_directories(dir);
  setenv("DRESSUP_DATA_DIR", dir.c_str(), 1);
  return dir;
}

// A few SVGs like the game's flat art: shapes and curves in flat colours.
std::vector<std::string> WriteSprites(const fs::path& dir) {
  std::vector<std::string> files;
  const char* colours[] = {"#e85a9c", "#7a4fd0", "#3fa7d6", "#f6c445", "#59c27a", "#f08a5d"};
  for (int i = 0; i < 6; ++i) {
    fs::path f = dir / ("sprite" + std::to_string(i) + ".svg");
    std::ofstream(f)
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200">)"
        << R"(<circle cx="100" cy="100" r=")" << 60 + i * 6 << R"(" fill=")" << colours[i]
        << R"("/>)"
        << R"(<path d="M20 180 Q100 )" << 20 + i * 10
        << R"( 180 180 Z" fill="#ffffff" opacity="0.6"/>)"
        << R"(<rect x="70" y="70" width="60" height="60" rx="12" fill="#402030"/></svg>)";
    files.push_back(f.string());
  }
  return files;
}

// The engine, a headless platform and the interface with a busy scene: a
// full-screen background, 300 sprites and 40 labels.
class BusyScene {
 public:
  BusyScene() {
    dir_ = BenchFolder();
    sprites_ = WriteSprites(dir_);
    engine::platform::PlatformOptions o;
    o.headless = true;
    o.sound = false;
    platform_ = std::make_unique<engine::platform::Platform>(o);
    engine_ = std::make_unique<engine::Engine>();
    ui_ = std::make_unique<ui::UiSystem>(*engine_, *platform_);
    engine_->RegisterScene("Busy", 0, [this](engine::GameObject& root) { Build(root); });
    engine_->LoadSceneNow("Busy");
  }
  ~BusyScene() {
    ui_.reset();
    engine_.reset();
    platform_.reset();
    fs::remove_all(dir_);
  }
  engine::Engine& engine() { return *engine_; }
  engine::platform::Platform& platform() { return *platform_; }

 private:
  void Build(engine::GameObject& root) {
    ui::AddBox(root, "Background", {0, 0},
               {engine::platform::kCanvasWidth, engine::platform::kCanvasHeight},
               {0.98f, 0.9f, 0.95f, 1});
    for (int i = 0; i < 299; ++i) {
      float x = -450 + (i % 10) * 100, y = -850 + (i / 10) * 58;
      ui::AddImage(root, "Sprite" + std::to_string(i), {x, y}, {140, 140},
                   sprites_[i % sprites_.size()]);
    }
    for (int i = 0; i < 40; ++i)
      ui::AddText(root, "Label" + std::to_string(i),
                  {-300 + (i % 4) * 200.0f, -800 + (i / 4) * 170.0f}, {200, 60},
                  "Label " + std::to_string(i), 36);
  }
  fs::path dir_;
  std::vector<std::string> sprites_;
  std::unique_ptr<engine::platform::Platform> platform_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<ui::UiSystem> ui_;
};

void BM_UpdateOnlyFrame(benchmark::State& state) {
  BusyScene scene;
  for (auto _ : state) scene.engine().Step(1.0f / 60);
  benchmark::DoNotOptimize(scene.platform().framesDrawn());
}
BENCHMARK(BM_UpdateOnlyFrame)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

void BM_CapturedFrame(benchmark::State& state) {
  BusyScene scene;
  scene.platform().Capture();  // rasterise the sprites and labels once
  for (auto _ : state) {
    scene.engine().Step(1.0f / 60);
    benchmark::DoNotOptimize(scene.platform().Capture());
  }
  state.counters["cacheMB"] = scene.platform().graphics().cacheBytes() / 1048576.0;
}
BENCHMARK(BM_CapturedFrame)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

// Start-up of the app in the process: platform, engine, scenes, the consent
// scene built and its first frame drawn (exec and library loading excluded:
// about 1 ms, by LD_DEBUG=statistics).
void BM_StartUpToFirstDrawnFrame(benchmark::State& state) {
  fs::path dir = BenchFolder();
  app::Options o;
  o.headless = true;
  o.seed = 1;
  for (auto _ : state) {
    auto game = std::make_unique<app::App>(o);
    game->Frame();
    benchmark::DoNotOptimize(game->platform().Capture());
    state.PauseTiming();  // shutting down (closing the sound device) is not start-up
    game.reset();
    state.ResumeTiming();
  }
  fs::remove_all(dir);
}
BENCHMARK(BM_StartUpToFirstDrawnFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

// Taps the shown object of that name, if there is one; true when it did.
bool TapIfShown(app::App& game, const std::string& name) {
  auto found = game.engine().FindAll(name);
  std::string why;
  auto p = found.empty() ? std::nullopt : ui::TapPoint(game.engine(), *found.front(), why);
  if (!p) return false;
  game.platform().Inject(engine::platform::InputEvent::Down(*p));
  game.platform().Inject(engine::platform::InputEvent::Up(*p));
  return true;
}

// A minute of game time through the real scenes as a returning player with
// a first start's consent form: the form accepted, splash, main menu, loading,
// gameplay; then a screenshot written to disk.
void BM_HeadlessPlay60Seconds(benchmark::State& state) {
  fs::path dir = BenchFolder();
  app::Options o;
  o.headless = true;
  o.seed = 1;
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "prefs.json") << R"({"IsInfoPanel_Set": 1})";
    engine::storage::Preferences::ResetSharedForTests();
    state.ResumeTiming();
    app::App game(o);
    bool accepted = false, entered = false;
    for (int i = 0; i < 3600; ++i) {
      if (!accepted) accepted = TapIfShown(game, "ConsentNotNowButton");
      if (accepted && !entered && i >= 480) entered = TapIfShown(game, "ContestModeButton");
      game.Frame();
    }
    game.Screenshot(dir / "end.png");
    if (game.engine().activeScene()->name != "GamePlay")
      state.SkipWithError("did not reach GamePlay");
  }
  fs::remove_all(dir);
}
BENCHMARK(BM_HeadlessPlay60Seconds)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
