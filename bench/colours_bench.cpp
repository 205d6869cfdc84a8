// Recolouring on the gameplay screen, headless: the frame in which a worn
// frock takes a new colour and the time until its new raster, made beside the
// frame, is ready; the texture memory of a doll dressed in every category
// that takes colours, each item recoloured; and the texture memory of the
// whole wardrobe tried on item by item.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "bench/frame_timing.h"
#include "bench/headless_game.h"
#include "engine/core/engine.h"
#include "engine/platform/platform.h"
#include "game/dressup/dress_up.h"
#include "game/state/game_manager.h"
#include "scenes/scenes.h"

namespace {

using C = game::DressUpSelectedItem;
using bench::Clock;
using bench::Median;
using bench::Ms;

class ColourBench {
 public:
  ColourBench() : game_("colours-bench") {
    eng().RegisterScene("GamePlay", 4, scenes::BuildGamePlay);
    eng().RegisterScene("Start", 0, [](engine::GameObject& root) {
      root.AddChild("GameManager").AddComponent<game::GameManager>();
    });
    eng().LoadSceneNow("Start");
    eng().LoadSceneNow("GamePlay");
    Settle();
  }
  engine::Engine& eng() { return game_.engine(); }
  engine::platform::Graphics& graphics() { return game_.platform().graphics(); }
  // Draws until every raster asked for is made and drawn.
  void Settle() {
    eng().Step(1 / 60.f);
    graphics().WaitForRasters();
    eng().Step(1 / 60.f);
  }
  // Wears item i of a category as a tap does (unlocked first).
  void Wear(C category, int i) {
    game::DressUp& d = *game::DressUp::Instance;
    d.SelectedCatagory(static_cast<int>(category));
    if (auto& item = (*d.ItemList(static_cast<int>(category)))[static_cast<size_t>(i)])
      item->isLocked = false;
    d.SelectItem(i);
    Settle();
  }

 private:
  bench::HeadlessGame game_;
};

// Each iteration gives the frock a main colour and accent it has not had yet,
// so every one is a first draw.
void BM_RecolouredFrockFirstDraw(benchmark::State& state) {
  ColourBench bench;
  bench.Wear(C::frock, 1);
  game::DressUp& d = *game::DressUp::Instance;
  std::vector<double> frame, ready;
  int n = 0;
  for (auto _ : state) {
    const int main = n % game::kPaletteSize, accent = (n / game::kPaletteSize + 1 + n) % 12;
    ++n;
    auto t0 = Clock::now();
    d.Recolour(main, false);
    d.Recolour(accent, true);
    bench.eng().Step(1 / 60.f);
    auto t1 = Clock::now();
    bench.graphics().WaitForRasters();
    auto t2 = Clock::now();
    state.SetIterationTime(Ms(t0, t2) / 1000);
    frame.push_back(Ms(t0, t1));
    ready.push_back(Ms(t0, t2));
    bench.eng().Step(1 / 60.f);
  }
  state.counters["frame_median_ms"] = Median(frame);
  state.counters["frame_worst_ms"] = *std::max_element(frame.begin(), frame.end());
  state.counters["raster_ready_median_ms"] = Median(ready);
  state.counters["raster_ready_worst_ms"] = *std::max_element(ready.begin(), ready.end());
}
BENCHMARK(BM_RecolouredFrockFirstDraw)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(24);

// The cache's growth when every worn item of a dressed doll takes a colour:
// the rasters of the recoloured doll (the ones in the art's own colours stay
// cached beside them).
void BM_RecolouredDollTextureMemory(benchmark::State& state) {
  for (auto _ : state) {
    ColourBench bench;
    for (C c : {C::hair, C::frock, C::coat, C::socks, C::shoes, C::bag, C::glasses, C::hairband,
                C::puppet, C::wings, C::tail})
      bench.Wear(c, 1);
    const size_t before = bench.graphics().cacheBytes();
    game::DressUp& d = *game::DressUp::Instance;
    int k = 0;
    for (C c : {C::hair, C::frock, C::coat, C::socks, C::shoes, C::bag, C::glasses, C::hairband,
                C::puppet, C::wings, C::tail}) {
      d.SelectedCatagory(static_cast<int>(c));
      d.Recolour(k++ % game::kPaletteSize, false);
    }
    bench.Settle();
    bench.Settle();
    state.counters["recoloured_doll_MB"] =
        static_cast<double>(bench.graphics().cacheBytes() - before) / (1 << 20);
    state.counters["cache_MB"] = static_cast<double>(bench.graphics().cacheBytes()) / (1 << 20);
  }
}
BENCHMARK(BM_RecolouredDollTextureMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

// A child trying on every item of every category in turn, each category's bar
// open while she does: the cache's largest size on the way (its pictures and
// icons as they were drawn) against its budget, over which it lets the least
// recently drawn go.
void BM_WholeWardrobeTriedOnTextureMemory(benchmark::State& state) {
  for (auto _ : state) {
    ColourBench bench;
    size_t most = 0;
    int items = 0;
    for (int c = 0; c < game::kCategoryCount; ++c) {
      const int count = static_cast<int>(game::DressUp::Instance->ItemList(c)->size());
      for (int i = 0; i < count; ++i, ++items) {
        bench.Wear(static_cast<C>(c), i);
        most = std::max(most, bench.graphics().cacheBytes());
      }
    }
    state.counters["items"] = items;
    state.counters["most_cache_MB"] = static_cast<double>(most) / (1 << 20);
    state.counters["budget_MB"] =
        static_cast<double>(engine::platform::Graphics::kCacheBudget) / (1 << 20);
  }
}
BENCHMARK(BM_WholeWardrobeTriedOnTextureMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
