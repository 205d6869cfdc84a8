// What adverts cost a frame, headless, on the gameplay screen: a plain frame
// for reference, a frame under the pacing overlay, and the frame in which a
// full-screen advert appears (its views built, then drawn). A measured frame
// is one engine step, with the canvas drawn (argument 1, by SDL's software
// renderer) or not (argument 0: the game's own work).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/headless_game.h"
#include "engine/core/engine.h"
#include "engine/platform/platform.h"
#include "engine/ui/button.h"
#include "game/ads/ads_manager.h"
#include "game/state/game_manager.h"
#include "scenes/advert_facade.h"
#include "scenes/scenes.h"
#include "services/ads_network.h"

namespace {
namespace fs = std::filesystem;

class AdvertBench {
 public:
  AdvertBench() {
    engine_.RegisterScene("GamePlay", 4, [](engine::GameObject& root) {
      root.AddChild("GameManager").AddComponent<game::GameManager>();
      scenes::BuildGamePlay(root);
      scenes::AddAdvertFacade(root);
    });
    engine_.LoadSceneNow("GamePlay");
    services::ads::MobileAds::SetRaiseAdEventsOnMainThread(true);
    Run(3);  // the network has started and every format is loaded
  }
  // One frame: an engine step, and the canvas drawn when asked.
  void Frame(bool draw) {
    engine_.Step(1.0f / 60);
    if (!draw) return;
    platform_.NewFrame();
    benchmark::DoNotOptimize(platform_.Capture());
  }
  void Run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) engine_.Step(1.0f / 60);
  }
  game::AdsManager& ads() { return *game::AdsManager::Instance; }
  bool Paused() { return !engine_.FindAll("AdvertPause").empty(); }
  // Closes the advert on screen and waits until the interstitial is loaded again.
  void CloseAndReload() {
    for (int i = 0; i < 600 && engine_.FindAll("AdvertCloseButton").empty(); ++i) Run(0.1f);
    for (auto* b : engine_.FindAll("AdvertCloseButton"))
      b->GetComponent<engine::ui::Button>()->Click();
    Run(4);
  }

 private:
  bench::HeadlessGame game_{"ads-bench"};
  engine::Engine& engine_{game_.engine()};
  engine::platform::Platform& platform_{game_.platform()};
};

void BM_GamePlayFrame(benchmark::State& state) {
  AdvertBench bench;
  for (auto _ : state) bench.Frame(state.range(0) != 0);
}
BENCHMARK(BM_GamePlayFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_PacingOverlayFrame(benchmark::State& state) {
  AdvertBench bench;
  bench.ads().Show_Ad_Inter(nullptr, false);
  for (auto _ : state) {
    if (!bench.Paused()) {
      state.PauseTiming();
      bench.CloseAndReload();
      bench.ads().Show_Ad_Inter(nullptr, false);
      state.ResumeTiming();
    }
    bench.Frame(state.range(0) != 0);
  }
}
BENCHMARK(BM_PacingOverlayFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_AdvertAppearsFrame(benchmark::State& state) {
  AdvertBench bench;
  for (auto _ : state) {
    bench.ads().ShowInterstitialAd();  // builds the advert's views
    bench.Frame(state.range(0) != 0);  // and draws them
    state.PauseTiming();
    bench.CloseAndReload();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_AdvertAppearsFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace
