// Cost of one save of the game's progress, next to its parts and to the bare
// write-and-sync of the same bytes in the same folder (the physical floor);
// and the cost of reading a save with an archive of saved characters.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "bench/saved_archive.h"
#include "engine/core/engine.h"
#include "engine/storage/atomic_file.h"
#include "engine/storage/json_text.h"
#include "engine/storage/store_writer.h"
#include "game/state/game_manager.h"
#include "game/state/save_data.h"
#include "game/state/save_file.h"
#include "game/state/save_text.h"
#include "game/state/tarvin_save_load.h"

namespace {

// An engine with the save components in a scene, writing into a temporary
// data folder, with `characters` saved outfits and realistic lock lists.
class SaveScene {
 public:
  explicit SaveScene(int characters) {
    folder_ =
        std::filesystem::temp_directory_path() / ("dressup-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder_);
    setenv("DRESSUP_DATA_DIR", folder_.c_str(), 1);
    engine_ = std::make_unique<engine::Engine>();
    engine_->RegisterScene("Bench", 0, [](engine::GameObject& root) {
      root.AddChild("GameManager").AddComponent<game::GameManager>();
      auto& state = root.AddChild("State");
      state.AddComponent<game::SaveData>();
      state.AddComponent<game::Tarvin_SaveLoad>();
    });
    engine_->LoadSceneNow(0);
    auto& data = *game::SaveData::Instance;
    for (int cat = 0; cat < game::kCategoryCount; ++cat)
      for (int i = 0; i < 8; ++i) data.DressUpElements.List(cat)->push_back(i > 2);
    for (int i = 0; i < characters; ++i) {
      auto c = std::make_shared<game::CharacterElements>();
      c->hairIndex = i % 10;
      c->archiveName = "Outfit " + std::to_string(i);
      data.Characters.push_back(c);
    }
  }
  ~SaveScene() {
    engine_.reset();
    engine::storage::WaitForStoreWrites();
    std::filesystem::remove_all(folder_);
  }
  game::SaveData& data() { return *game::SaveData::Instance; }
  game::Tarvin_SaveLoad& saver() { return *game::Tarvin_SaveLoad::Instance; }
  const std::filesystem::path& folder() const { return folder_; }

 private:
  std::filesystem::path folder_;
  std::unique_ptr<engine::Engine> engine_;
};

void BM_SaveProgress(benchmark::State& state) {
  SaveScene scene(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    scene.data().Coins += 1;
    scene.saver().SaveProgress(false);
    engine::storage::WaitForStoreWrites();  // the whole save, written
  }
  auto bytes = std::filesystem::file_size(scene.folder() / "SavedGame.json");
  state.counters["bytes"] = static_cast<double>(bytes);
}

// Each screen loads the file before its first frame: read, checked (UTF-8,
// nesting), parsed and taken field by field.
void BM_LoadProgress(benchmark::State& state) {
  SaveScene scene(static_cast<int>(state.range(0)));
  scene.saver().SaveProgress(false);
  engine::storage::WaitForStoreWrites();  // the writer thread has put the file on disk
  for (auto _ : state) scene.saver().LoadProgress();
  auto bytes = std::filesystem::file_size(scene.folder() / "SavedGame.json");
  state.counters["bytes"] = static_cast<double>(bytes);
}

// A save's layout and digest as the writer thread makes them: in one part.
void BM_LayOutAndDigest(benchmark::State& state) {
  SaveScene scene(static_cast<int>(state.range(0)));
  std::string buffer;
  for (auto _ : state) {
    game::SaveLayout layout(scene.data(), buffer);
    layout.Continue(game::SaveLayout::Clock::time_point::max());
    benchmark::DoNotOptimize(buffer.data());
  }
}

// The same in the slices the browser's frames give it (range(1) microseconds
// each, none when the part ends early): the frames one save takes and its
// longest slice, which is what it adds to a frame.
void BM_LayOutInSlices(benchmark::State& state) {
  SaveScene scene(static_cast<int>(state.range(0)));
  const std::chrono::microseconds slice(state.range(1));
  using Clock = game::SaveLayout::Clock;
  std::string buffer;
  double frames = 0, longest = 0;
  for (auto _ : state) {
    game::SaveLayout layout(scene.data(), buffer);
    for (bool done = false; !done;) {
      const auto start = Clock::now();
      done = layout.Continue(start + slice);
      longest = std::max(longest,
                         std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    frames += layout.parts();
  }
  state.counters["frames"] = frames / static_cast<double>(state.iterations());
  state.counters["longest_slice_ms"] = longest;
}

void BM_BareWriteAndSync(benchmark::State& state) {
  SaveScene scene(static_cast<int>(state.range(0)));
  scene.saver().SaveProgress(false);
  engine::storage::WaitForStoreWrites();
  const std::string text = game::SaveDataText(scene.data());
  const std::string path = (scene.folder() / "bare.json").string();
  for (auto _ : state) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0 || ::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size()) ||
        ::fsync(fd) != 0) {
      state.SkipWithError("bare write failed");
      if (fd >= 0) ::close(fd);
      break;
    }
    ::close(fd);
  }
  state.counters["bytes"] = static_cast<double>(text.size());
}

// Both in one loop, taking turns, so that the disk's drift between runs
// falls on both alike; reports the save's time over the bare write's.
void BM_SaveOverBareWrite(benchmark::State& state) {
  SaveScene scene(static_cast<int>(state.range(0)));
  scene.saver().SaveProgress(false);
  engine::storage::WaitForStoreWrites();
  const std::string text = game::SaveDataText(scene.data());
  const std::string path = (scene.folder() / "bare.json").string();
  using Clock = std::chrono::steady_clock;
  std::vector<double> save, bare;
  for (auto _ : state) {
    auto t0 = Clock::now();
    scene.data().Coins += 1;
    scene.saver().SaveProgress(false);
    engine::storage::WaitForStoreWrites();
    auto t1 = Clock::now();
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    bool ok = fd >= 0 &&
              ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) &&
              ::fsync(fd) == 0;
    if (fd >= 0) ::close(fd);
    auto t2 = Clock::now();
    if (!ok) {
      state.SkipWithError("bare write failed");
      break;
    }
    save.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    bare.push_back(std::chrono::duration<double, std::micro>(t2 - t1).count());
    state.SetIterationTime(std::chrono::duration<double>(t2 - t0).count());
  }
  auto median = [](std::vector<double> v) {
    if (v.empty()) return 0.0;
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
  };
  double s = median(save), b = median(bare);
  state.counters["save_us"] = s;
  state.counters["bare_us"] = b;
  state.counters["ratio"] = b > 0 ? s / b : 0;
}

// Parsing the file into a JSON tree and reading the fields from it, the
// general path of the loader (every file went this way before the save's
// own reader): the reference for the load below.
void BM_ParseSaveAsTree(benchmark::State& state) {
  SaveScene scene(0);
  bench::WriteSavedArchive(scene.folder(), static_cast<int>(state.range(0)));
  const std::string text = *engine::storage::ReadWholeFile(scene.folder() / "SavedGame.json");
  for (auto _ : state) {
    bool repaired = false;
    std::string why;
    auto json = engine::storage::ParseStoreText(text, repaired, why);
    game::SaveDataFromJson(*json, scene.data());
  }
  state.counters["MB_per_s"] = benchmark::Counter(
      static_cast<double>(text.size()) * static_cast<double>(state.iterations()) / 1e6,
      benchmark::Counter::kIsRate);
}

// The game's load of a file changed since it last read it (rewritten between
// iterations, outside the timing): read, parse and fill SaveData.
void BM_LoadChangedSave(benchmark::State& state) {
  SaveScene scene(0);
  const auto file = scene.folder() / "SavedGame.json";
  bench::WriteSavedArchive(scene.folder(), static_cast<int>(state.range(0)));
  const std::string text = *engine::storage::ReadWholeFile(file);
  using Clock = std::chrono::steady_clock;
  for (auto _ : state) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    auto t0 = Clock::now();
    scene.saver().LoadProgress();
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - t0).count());
  }
  if (scene.data().Characters.size() != static_cast<size_t>(state.range(0)))
    state.SkipWithError("not loaded");
}

// A reload of the file as the game last read it.
void BM_ReloadUnchangedSave(benchmark::State& state) {
  SaveScene scene(0);
  bench::WriteSavedArchive(scene.folder(), static_cast<int>(state.range(0)));
  scene.saver().LoadProgress();
  for (auto _ : state) scene.saver().LoadProgress();
  if (scene.data().Characters.size() != static_cast<size_t>(state.range(0)))
    state.SkipWithError("not loaded");
}

}  // namespace

BENCHMARK(BM_ParseSaveAsTree)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadChangedSave)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReloadUnchangedSave)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveOverBareWrite)
    ->Arg(0)
    ->Arg(10)
    ->Arg(100)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveProgress)->Arg(0)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadProgress)->Arg(0)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LayOutAndDigest)
    ->Arg(0)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LayOutInSlices)
    ->Args({1000, 4000})
    ->Args({10000, 4000})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareWriteAndSync)->Arg(0)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);
