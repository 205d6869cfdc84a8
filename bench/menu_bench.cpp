// The main menu's own costs, headless: the frame that builds the menu with
// all its panels (and the daily-reward picker's copies of seven categories),
// and a drawn frame with each panel open.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/headless_game.h"
#include "engine/ui/button.h"
#include "scenes/scenes.h"

namespace {

class MenuBench {
 public:
  MenuBench() { scenes::RegisterAll(game_.engine()); }
  void Open() {
    game_.engine().LoadSceneNow("MainMenu");
    Frame();
  }
  void Frame() {
    game_.platform().NewFrame();
    game_.engine().Step(1.0f / 60);
  }
  void Click(const std::string& name) {
    for (auto* g : game_.engine().FindAll(name))
      if (auto* b = g->GetComponent<engine::ui::Button>()) b->Click();
  }

 private:
  bench::HeadlessGame game_{"menu-bench", bench::kReturningPlayerPrefs};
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
