// The collection book on the main menu, headless with every frame drawn:
// the frame that opens it, and each page's first showing (its stickers'
// pictures made beside the frame while the page before was shown): the
// frame of the turn, the worst frame of the half second after it, and the
// texture memory the page's pictures add.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "bench/frame_timing.h"
#include "bench/headless_game.h"
#include "engine/core/engine.h"
#include "engine/platform/platform.h"
#include "engine/ui/button.h"
#include "game/collection/collection_book.h"
#include "scenes/scenes.h"

namespace {

using bench::Clock;
using bench::Median;
using bench::Ms;

class BookBench {
 public:
  BookBench() {
    scenes::RegisterAll(game_.engine());
    game_.engine().LoadSceneNow("MainMenu");
    for (int i = 0; i < 30; ++i) Frame();  // the menu's panels are made beside these
    game_.platform().graphics().WaitForRasters();
    Frame();
  }
  double Frame() {
    auto t0 = Clock::now();
    game_.platform().NewFrame();
    game_.engine().Step(1.0f / 60);
    return Ms(t0, Clock::now());
  }
  // The worst of the next n frames.
  double Worst(int n) {
    double worst = 0;
    for (int i = 0; i < n; ++i) worst = std::max(worst, Frame());
    return worst;
  }
  void Click(const std::string& name) {
    for (auto* g : game_.engine().FindAll(name))
      if (auto* b = g->GetComponent<engine::ui::Button>()) b->Click();
  }
  game::CollectionBook& Book() {
    return *game_.engine()
                .FindAll("CollectionPanel", true)
                .at(0)
                ->GetComponent<game::CollectionBook>();
  }
  engine::platform::Graphics& graphics() { return game_.platform().graphics(); }

 private:
  bench::HeadlessGame game_{"book-bench", bench::kReturningPlayerPrefs};
};

void BM_CollectionBookOpen(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    BookBench bench;
    state.ResumeTiming();
    bench.Click("CollectionButton");
    const double open = bench.Frame();
    state.counters["open_frame_ms"] = open;
    state.counters["worst_after_ms"] = bench.Worst(30);
  }
}
BENCHMARK(BM_CollectionBookOpen)->Unit(benchmark::kMillisecond)->Iterations(3);

// Every page shown once, in book order, as a child turns them: each is a first draw.
void BM_CollectionPageFirstShown(benchmark::State& state) {
  std::vector<double> turn, after, bytes;
  for (auto _ : state) {
    state.PauseTiming();
    BookBench bench;
    bench.Click("CollectionButton");
    bench.Worst(30);
    state.ResumeTiming();
    game::CollectionBook& book = bench.Book();
    const int pages = static_cast<int>(book.pages().size());
    for (int k = 0; k < pages; ++k) {
      const size_t before = bench.graphics().cacheBytes();
      book.ShowPage(k);
      turn.push_back(bench.Frame());
      after.push_back(bench.Worst(30));
      bench.graphics().WaitForRasters();
      bench.Frame();
      bytes.push_back(static_cast<double>(bench.graphics().cacheBytes() - before) / (1 << 20));
    }
  }
  state.counters["turn_median_ms"] = Median(turn);
  state.counters["turn_worst_ms"] = *std::max_element(turn.begin(), turn.end());
  state.counters["after_median_ms"] = Median(after);
  state.counters["after_worst_ms"] = *std::max_element(after.begin(), after.end());
  state.counters["page_MB_median"] = Median(bytes);
  state.counters["page_MB_worst"] = *std::max_element(bytes.begin(), bytes.end());
}
BENCHMARK(BM_CollectionPageFirstShown)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
