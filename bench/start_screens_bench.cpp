// The first frame of the screens that show while the game starts and loads
// (the consent scene, the first loading screen, the loading screen), their
// pictures rasterised in the frame (as before) and beside it. Run both in
// the same run and compare the ratios: the machine is shared.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include "bench/headless_game.h"
#include "engine/platform/graphics.h"
#include "scenes/scenes.h"

namespace {

const char* const kScreens[] = {"Consent", "Splash", "Loading"};

class StartScreen {
 public:
  explicit StartScreen(bool besideFrame) {
    game_.platform().graphics().SetRastersBesideFrame(besideFrame);
    scenes::RegisterAll(game_.engine());
  }
  void Open(const std::string& scene) { game_.engine().LoadSceneNow(scene); }
  void Frame() { game_.engine().Step(1.0f / 60); }
  bool rastersPending() { return game_.platform().graphics().rastersPending() > 0; }

 private:
  bench::HeadlessGame game_{"start-bench", bench::kReturningPlayerPrefs};
};

double MsSince(std::chrono::steady_clock::time_point t) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
}

// The three screens in the order the game shows them, each from the frame
// that builds it, on one fresh platform (a fresh texture cache): the argument
// is 0 for every raster made in the frame that first draws it (as before),
// 1 for the screens' pictures made beside the frame. After each screen's
// first frame, the frames that follow until its pictures are all drawn (not
// timed as the benchmark's own, but their worst is a counter).
void BM_StartScreensFirstFrames(benchmark::State& state) {
  const bool besideFrame = state.range(0) != 0;
  double firstMs[std::size(kScreens)] = {}, worstAfter[std::size(kScreens)] = {};
  for (auto _ : state) {
    state.PauseTiming();
    auto screen = std::make_unique<StartScreen>(besideFrame);
    for (size_t i = 0; i < std::size(kScreens); ++i) {
      state.ResumeTiming();
      auto t = std::chrono::steady_clock::now();
      screen->Open(kScreens[i]);
      screen->Frame();
      firstMs[i] += MsSince(t);
      state.PauseTiming();
      for (int n = 0; screen->rastersPending() && n < 600; ++n) {
        t = std::chrono::steady_clock::now();
        screen->Frame();
        worstAfter[i] = std::max(worstAfter[i], MsSince(t));
      }
    }
    screen.reset();
    state.ResumeTiming();
  }
  for (size_t i = 0; i < std::size(kScreens); ++i) {
    const std::string name = kScreens[i];
    state.counters[name + "_first_ms"] = firstMs[i] / static_cast<double>(state.iterations());
    state.counters[name + "_worst_after_ms"] = worstAfter[i];
  }
  state.SetLabel(besideFrame ? "beside the frame" : "in the frame");
}
BENCHMARK(BM_StartScreensFirstFrames)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

}  // namespace
