// The main menu's own costs, headless: the frame that builds the menu with
// all its panels (and the daily-reward picker's copies of seven categories),
// and a drawn frame with each panel open.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/platform/platform.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_system.h"
#include "scenes/scenes.h"

namespace {
namespace fs = std::filesystem;

class MenuBench {
 public:
  MenuBench() {
    dir_ = fs::temp_directory_path() / ("dressup-menu-bench-" + std::to_string(getpid()));
    fs::create_directories(dir_);
    std::ofstream(dir_ / "prefs.json") << R"({"IsInfoPanel_Set": 1})";
    setenv("DRESSUP_DATA_DIR", dir_.c_str(), 1);
    engine::storage::Preferences::ResetSharedForTests();
    engine::platform::PlatformOptions o;
    o.headless = true;
    o.sound = false;
    platform_ = std::make_unique<engine::platform::Platform>(o);
    engine_ = std::make_unique<engine::Engine>();
    ui_ = std::make_unique<engine::ui::UiSystem>(*engine_, *platform_);
    scenes::RegisterAll(*engine_);
  }
  ~MenuBench() {
    ui_.reset();
    engine_.reset();
    platform_.reset();
    engine::storage::Preferences::ResetSharedForTests();
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  void Open() {
    engine_->LoadSceneNow("MainMenu");
    Frame();
  }
  void Frame() {
    platform_->NewFrame();
    engine_->Step(1.0f / 60);
  }
  void Click(const std::string& name) {
    for (auto* g : engine_->FindAll(name))
      if (auto* b = g->GetComponent<engine::ui::Button>()) b->Click();
  }

 private:
  fs::path dir_;
  std::unique_ptr<engine::platform::Platform> platform_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<engine::ui::UiSystem> ui_;
};

void BM_MainMenuOpen(benchmark::State& state) {
  MenuBench menu;
  for (auto _ : state) menu.Open();
}
BENCHMARK(BM_MainMenuOpen)->Unit(benchmark::kMillisecond);

// One drawn frame with a panel open (0 none, then daily, shop, spin, settings).
void BM_MainMenuFrameWithPanel(benchmark::State& state) {
  static const char* const kButtons[] = {"", "DailyRewardButton", "ShopButton", "SpinButton",
                                         "SettingsButton"};
  MenuBench menu;
  menu.Open();
  if (*kButtons[state.range(0)]) menu.Click(kButtons[state.range(0)]);
  for (int i = 0; i < 30; ++i) menu.Frame();
  for (auto _ : state) menu.Frame();
}
BENCHMARK(BM_MainMenuFrameWithPanel)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

}  // namespace
