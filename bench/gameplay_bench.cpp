// The gameplay screen's own costs, headless: the frame that builds the screen
// and the frame in which a tap equips an item (which saves the game). The
// equip frame is measured twice: with the data folder on disk, and on a
// memory file system (/dev/shm) where the file sync costs next to nothing,
// which leaves the game's own work. Both, and the frame that opens the screen,
// also run with an archive of saved characters, and the equip frame once more
// on a disk whose every fsync takes 20 ms.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "bench/frame_timing.h"
#include "bench/headless_game.h"
#include "bench/saved_archive.h"
#include "engine/core/engine.h"
#include "engine/platform/input.h"
#include "engine/platform/platform.h"
#include "engine/storage/file_calls.h"
#include "engine/ui/rect.h"
#include "engine/ui/scroll_view.h"
#include "game/archives/archive_panels.h"
#include "game/dressup/doll_history.h"
#include "game/dressup/dress_up.h"
#include "game/media/take_screenshot.h"
#include "game/state/game_manager.h"
#include "game/state/save_data.h"
#include "game/state/tarvin_save_load.h"
#include "scenes/scenes.h"

namespace {
namespace fs = std::filesystem;

// What the archive button does.
void OpenArchivePanel(engine::Engine& eng) {
  eng.FindAll("ArchivePanels").at(0)->GetComponent<game::ArchivePanels>()->ArchivesPanel(0);
}

class GamePlayBench {
 public:
  explicit GamePlayBench(const fs::path& base, int savedCharacters = 0)
      : game_("gameplay-bench", "", base) {
    if (savedCharacters > 0) bench::WriteSavedArchive(game_.folder(), savedCharacters);
    setenv("DRESSUP_PICTURES_DIR", (game_.folder() / "Pictures").c_str(), 1);
    engine_.RegisterScene("GamePlay", 4, scenes::BuildGamePlay);
    engine_.RegisterScene("Start", 0, [](engine::GameObject& root) {
      root.AddChild("GameManager").AddComponent<game::GameManager>();
    });
    engine_.LoadSceneNow("Start");
  }
  engine::Engine& eng() { return engine_; }
  engine::platform::Platform& platform() { return platform_; }
  void Tap(const std::string& name) {
    engine::Vec2 p = engine::ui::WorldCenter(*eng().FindAll(name).at(0));
    platform_.Inject(engine::platform::InputEvent::Down(p));
    platform_.Inject(engine::platform::InputEvent::Up(p));
  }

 private:
  bench::HeadlessGame game_;
  engine::Engine& engine_{game_.engine()};
  engine::platform::Platform& platform_{game_.platform()};
};

using bench::Clock;
using bench::Median;
using bench::Ms;

// The first frame is reported apart: it pays for reading the content tables
// and for the process's first touch of its code and data.
void Report(benchmark::State& state, const std::vector<double>& ms) {
  if (ms.empty()) return;
  std::vector<double> warm(ms.begin() + 1, ms.end());
  state.counters["first_ms"] = ms.front();
  state.counters["median_ms"] = Median(warm);
  state.counters["worst_warm_ms"] = warm.empty() ? 0 : *std::max_element(warm.begin(), warm.end());
}

// The argument is the number of saved characters in the archive.
void BM_GamePlayScreenBuild(benchmark::State& state) {
  GamePlayBench bench(fs::temp_directory_path(), static_cast<int>(state.range(0)));
  std::vector<double> ms;
  for (auto _ : state) {
    bench.eng().LoadScene("GamePlay");
    auto t0 = Clock::now();
    bench.eng().Step(1 / 60.f);  // the load at the end of this frame builds the screen
    auto t1 = Clock::now();
    state.SetIterationTime(Ms(t0, t1) / 1000);
    ms.push_back(Ms(t0, t1));
  }
  Report(state, ms);
}

// What the main thread did in one frame besides running: the CPU time it got,
// how often it gave the processor up to wait (a lock, the disk) and how often
// it was put aside for another thread, and the page faults it took.
struct ThreadUse {
  double cpuMs = 0;
  long waits = 0, preempted = 0, faults = 0;

  static ThreadUse Now() {
    timespec cpu{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
    rusage use{};
    getrusage(RUSAGE_THREAD, &use);
    return {static_cast<double>(cpu.tv_sec) * 1e3 + static_cast<double>(cpu.tv_nsec) / 1e6,
            use.ru_nvcsw, use.ru_nivcsw, use.ru_minflt + use.ru_majflt};
  }
  ThreadUse operator-(const ThreadUse& o) const {
    return {cpuMs - o.cpuMs, waits - o.waits, preempted - o.preempted, faults - o.faults};
  }
};

// The slowest warm frame and what its thread did in it, and how many warm
// frames took longer than the bound of a frame that waits on nothing: all of
// them, and those in which the system did not put the thread aside for
// another program (what the game itself answers for).
void ReportWorst(benchmark::State& state, const std::vector<double>& ms,
                 const std::vector<ThreadUse>& use, double boundMs) {
  if (ms.size() < 2) return;
  size_t worst = 1;
  int over = 0, overUnpreempted = 0;
  for (size_t i = 1; i < ms.size(); ++i) {
    if (ms[i] > ms[worst]) worst = i;
    over += ms[i] > boundMs;
    overUnpreempted += ms[i] > boundMs && use[i].preempted == 0;
  }
  state.counters["worst_cpu_ms"] = use[worst].cpuMs;
  state.counters["worst_waits"] = static_cast<double>(use[worst].waits);
  state.counters["worst_preempted"] = static_cast<double>(use[worst].preempted);
  state.counters["worst_faults"] = static_cast<double>(use[worst].faults);
  state.counters["frames_over_bound"] = over;
  state.counters["over_bound_unpreempted"] = overUnpreempted;
}

// Taps the named objects in turn, one a frame, with the hair tab open and
// every hair unlocked; times the frames the taps land in. On a slow disk the
// frames keep a 60 Hz pace, as the game's do, so that the writer's saves run
// beside many frames as they would in play.
void TapFrames(benchmark::State& state, const fs::path& base, const std::vector<std::string>& taps,
               int fsyncMs = 0) {
  GamePlayBench bench(base, static_cast<int>(state.range(0)));
  bench::SlowSyncFiles slowDisk(fsyncMs);
  std::optional<engine::storage::ScopedFileCalls> slowCalls;
  if (fsyncMs > 0) slowCalls.emplace(slowDisk);
  bench.eng().LoadSceneNow("GamePlay");
  bench.eng().Step(1 / 60.f);
  game::DressUp& dress = *game::DressUp::Instance;
  dress.SelectedCatagory(static_cast<int>(game::DressUpSelectedItem::hair));
  for (auto& item : *dress.ItemList(static_cast<int>(game::DressUpSelectedItem::hair)))
    item->isLocked = false;
  bench.eng().Step(1 / 60.f);
  std::vector<double> ms;
  std::vector<ThreadUse> use;
  size_t n = 0;
  for (auto _ : state) {
    bench.Tap(taps[n++ % taps.size()]);
    const ThreadUse before = ThreadUse::Now();
    auto t0 = Clock::now();
    bench.eng().Step(1 / 60.f);
    auto t1 = Clock::now();
    use.push_back(ThreadUse::Now() - before);
    state.SetIterationTime(Ms(t0, t1) / 1000);
    ms.push_back(Ms(t0, t1));
    if (fsyncMs > 0) std::this_thread::sleep_until(t0 + std::chrono::microseconds(16667));
  }
  Report(state, ms);
  constexpr double kFrameBoundMs = 4;
  ReportWorst(state, ms, use, kFrameBoundMs);
}

// Taps hair items 1 and 2 in turn: every tap equips (and saves).
void EquipFrames(benchmark::State& state, const fs::path& base, int fsyncMs = 0) {
  TapFrames(state, base, {"Item_hair_1", "Item_hair_2"}, fsyncMs);
}

void BM_EquipFrameOnDisk(benchmark::State& state) {
  EquipFrames(state, fs::temp_directory_path());
}
void BM_EquipFrameInMemory(benchmark::State& state) {
  if (!fs::is_directory("/dev/shm")) {
    state.SkipWithError("no /dev/shm");
    return;
  }
  EquipFrames(state, "/dev/shm");
}
void BM_EquipFrameSlowSync(benchmark::State& state) {
  EquipFrames(state, fs::temp_directory_path(), 20);
}

// Taps the dice: one frame puts a whole random look on by taps (each saves).
void DiceFrames(benchmark::State& state, const fs::path& base) {
  TapFrames(state, base, {"DiceButton"});
}

void BM_DiceFrameOnDisk(benchmark::State& state) {
  DiceFrames(state, fs::temp_directory_path());
}
void BM_DiceFrameInMemory(benchmark::State& state) {
  if (!fs::is_directory("/dev/shm")) {
    state.SkipWithError("no /dev/shm");
    return;
  }
  DiceFrames(state, "/dev/shm");
}

// What the doll's history costs every frame when nothing changed: one look
// taken and compared with the last.
void BM_DollHistoryUnchangedFrame(benchmark::State& state) {
  GamePlayBench bench(fs::temp_directory_path());
  bench.eng().LoadSceneNow("GamePlay");
  bench.eng().Step(1 / 60.f);
  game::DollHistory& history = *game::DollHistory::Instance;
  history.Notice();
  for (auto _ : state) history.Notice();
}

// A full-resolution frame of the gameplay screen drawn by the software
// renderer and read back, as a screenshot does: plain, and with a tint
// chosen (a translucent colour over the whole room).
void CapturedFrames(benchmark::State& state, bool tinted) {
  GamePlayBench bench(fs::temp_directory_path());
  bench.eng().LoadSceneNow("GamePlay");
  bench.eng().Step(1 / 60.f);
  if (tinted) {
    bench.Tap("TintButton1");
    bench.eng().Step(1 / 60.f);
  }
  bench.platform().Capture();  // rasterise every picture once
  std::vector<double> ms;
  for (auto _ : state) {
    auto t0 = Clock::now();
    bench.eng().Step(1 / 60.f);
    benchmark::DoNotOptimize(bench.platform().Capture());
    auto t1 = Clock::now();
    state.SetIterationTime(Ms(t0, t1) / 1000);
    ms.push_back(Ms(t0, t1));
  }
  Report(state, ms);
}
void BM_GamePlayCapturedFrame(benchmark::State& state) {
  CapturedFrames(state, false);
}
void BM_GamePlayCapturedFrameTinted(benchmark::State& state) {
  CapturedFrames(state, true);
}

// A screenshot: the frame at whose end the screen is captured, encoded as
// PNG and written into the album (crash-safely), on disk.
void BM_ScreenshotFrame(benchmark::State& state) {
  GamePlayBench bench(fs::temp_directory_path());
  bench.eng().LoadSceneNow("GamePlay");
  bench.eng().Step(1 / 60.f);
  game::TakeScreenshot& camera = *game::TakeScreenshot::instance;
  bench.platform().Capture();  // rasterise every picture once
  std::vector<double> ms;
  for (auto _ : state) {
    camera.TakeAShot();
    auto t0 = Clock::now();
    bench.eng().Step(1 / 60.f);
    auto t1 = Clock::now();
    state.SetIterationTime(Ms(t0, t1) / 1000);
    ms.push_back(Ms(t0, t1));
    for (int i = 0; i < 3; ++i) bench.eng().Step(1 / 60.f);  // the flash, on and off
  }
  Report(state, ms);
}

// Opening the album of 12 screenshots: the thumbnails and the picture shown
// one at a time are read and scaled in the frame that shows the album.
void BM_AlbumOpenFrame(benchmark::State& state) {
  GamePlayBench bench(fs::temp_directory_path());
  bench.eng().LoadSceneNow("GamePlay");
  bench.eng().Step(1 / 60.f);
  for (int i = 0; i < 12; ++i) {
    game::TakeScreenshot::instance->TakeAShot();
    for (int f = 0; f < 4; ++f) bench.eng().Step(1 / 60.f);
  }
  engine::GameObject& album = *bench.eng().FindAll("AlbumPanel", true).at(0);
  std::vector<double> ms;
  for (auto _ : state) {
    auto t0 = Clock::now();
    album.SetActive(true);
    bench.eng().Step(1 / 60.f);
    auto t1 = Clock::now();
    state.SetIterationTime(Ms(t0, t1) / 1000);
    ms.push_back(Ms(t0, t1));
    album.SetActive(false);
    bench.eng().Step(1 / 60.f);
  }
  Report(state, ms);
}

// The frame that opens the archive panel, with the argument's number of
// saved characters: the entries in view are built and drawn in it.
void BM_ArchiveOpenFrame(benchmark::State& state) {
  GamePlayBench bench(fs::temp_directory_path(), static_cast<int>(state.range(0)));
  std::vector<double> ms;
  for (auto _ : state) {
    bench.eng().LoadSceneNow("GamePlay");
    bench.eng().Step(1 / 60.f);
    auto t0 = Clock::now();
    OpenArchivePanel(bench.eng());
    bench.eng().Step(1 / 60.f);
    auto t1 = Clock::now();
    state.SetIterationTime(Ms(t0, t1) / 1000);
    ms.push_back(Ms(t0, t1));
  }
  Report(state, ms);
}

// Frames of the open archive scrolled by a finger's 60 units a frame, down
// and back up: a row of entries comes into view every few frames.
void BM_ArchiveScrollFrame(benchmark::State& state) {
  GamePlayBench bench(fs::temp_directory_path(), static_cast<int>(state.range(0)));
  bench.eng().LoadSceneNow("GamePlay");
  bench.eng().Step(1 / 60.f);
  OpenArchivePanel(bench.eng());
  bench.eng().Step(1 / 60.f);
  auto& scroll =
      *bench.eng().FindAll("ArchiveScroller").at(0)->GetComponent<engine::ui::ScrollView>();
  constexpr float kStep = 60;
  constexpr int kFramesEachWay = 120;
  std::vector<double> ms;
  std::vector<ThreadUse> use;
  int n = 0;
  for (auto _ : state) {
    scroll.ScrollBy({0, (n++ / kFramesEachWay) % 2 == 0 ? kStep : -kStep});
    const ThreadUse before = ThreadUse::Now();
    auto t0 = Clock::now();
    bench.eng().Step(1 / 60.f);
    auto t1 = Clock::now();
    use.push_back(ThreadUse::Now() - before);
    state.SetIterationTime(Ms(t0, t1) / 1000);
    ms.push_back(Ms(t0, t1));
  }
  Report(state, ms);
  constexpr double kFrameBoundMs = 4;
  ReportWorst(state, ms, use, kFrameBoundMs);
}

}  // namespace

BENCHMARK(BM_GamePlayCapturedFrame)->UseManualTime()->Iterations(60)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GamePlayCapturedFrameTinted)
    ->UseManualTime()
    ->Iterations(60)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScreenshotFrame)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ArchiveOpenFrame)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ArchiveScrollFrame)
    ->Arg(100)
    ->Arg(10000)
    ->UseManualTime()
    ->Iterations(240)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AlbumOpenFrame)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GamePlayScreenBuild)
    ->Arg(0)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->UseManualTime()
    ->Iterations(30)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EquipFrameOnDisk)
    ->Arg(0)
    ->Arg(1000)
    ->UseManualTime()
    ->Iterations(200)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EquipFrameInMemory)
    ->Arg(0)
    ->Arg(1000)
    ->UseManualTime()
    ->Iterations(200)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EquipFrameSlowSync)
    ->Arg(1000)
    ->UseManualTime()
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DiceFrameOnDisk)
    ->Arg(0)
    ->UseManualTime()
    ->Iterations(50)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DiceFrameInMemory)
    ->Arg(0)
    ->UseManualTime()
    ->Iterations(50)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DollHistoryUnchangedFrame)->Unit(benchmark::kMicrosecond);
