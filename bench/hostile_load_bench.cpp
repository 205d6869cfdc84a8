// The most memory a hostile store file can make one load take: files of
// the largest size and the most values the loads accept, laid out to cost
// the parsed value the most (long keys, empty records, numbers), loaded as
// the game loads them. Run one a process: the peak is the process's own.
//   dressup_bench --benchmark_filter='BM_HostileLoadPeak/0'   (0 to 5)
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/storage/limits.h"
#include "engine/storage/preferences.h"
#include "engine/storage/store_writer.h"
#include "game/state/save_data.h"
#include "game/state/tarvin_save_load.h"

namespace {

namespace fs = std::filesystem;
using engine::storage::kMaxJsonValues;
using engine::storage::kMaxStoreFileBytes;

// "VmRSS" (resident now) or "VmHWM" (the most resident since the mark was
// reset) of /proc/self/status, in kB.
long StatusKb(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind(field + ":", 0) == 0) return std::atol(line.c_str() + field.size() + 1);
  return 0;
}

// An object of as many members as allowed, each key as long as the size
// allows, holding `value`.
std::string ManyMembers(const std::string& value) {
  const size_t members = kMaxJsonValues - 1;
  const size_t key = kMaxStoreFileBytes / members - value.size() - 8;
  std::string text = "{";
  text.reserve(kMaxStoreFileBytes);
  char digits[24];
  for (size_t i = 0; i < members; ++i) {
    std::snprintf(digits, sizeof digits, "%zu", i);
    text += i ? ",\"" : "\"";
    text += std::string(key - std::string(digits).size(), 'k') + digits + "\":" + value;
  }
  return text + "}";
}

// The save's archive as long as the limits allow: `look` again and again.
std::string ManyLooks(const std::string& look, size_t valuesALook) {
  std::string text = "{\"Characters\": [";
  text.reserve(kMaxStoreFileBytes);
  const size_t looks =
      std::min((kMaxJsonValues - 3) / valuesALook, (kMaxStoreFileBytes - 64) / (look.size() + 1));
  for (size_t i = 0; i < looks; ++i) text += (i ? "," : "") + look;
  return text + "]}";
}

void BM_HostileLoadPeak(benchmark::State& state) {
  const int kind = static_cast<int>(state.range(0));
  const fs::path folder =
      fs::temp_directory_path() / ("dressup-hostile-" + std::to_string(getpid()));
  fs::create_directories(folder);
  setenv("DRESSUP_DATA_DIR", folder.c_str(), 1);
  const bool save = kind < 4;
  std::string text = kind == 0   ? ManyMembers("0")
                     : kind == 1 ? ManyLooks("{}", 1)
                     : kind == 2
                         ? ManyLooks("{\"archiveName\":\"" + std::string(40, 'n') + "\"}", 2)
                     : kind == 3 ? ManyMembers("[]")
                     : kind == 4 ? ManyMembers("0")
                                 : ManyMembers("\"v\"");
  std::ofstream(folder / (save ? "SavedGame.json" : "prefs.json"), std::ios::binary) << text;
  const size_t bytes = text.size();
  text = std::string();
  text.shrink_to_fit();
  std::ofstream("/proc/self/clear_refs") << "5";  // the peak mark starts again from here
  const long before = StatusKb("VmRSS");
  for (auto _ : state) {
    if (save) {
      engine::Engine engine;
      engine.RegisterScene("Load", 0, [](engine::GameObject& root) {
        auto& holder = root.AddChild("State");
        holder.AddComponent<game::SaveData>();
        holder.AddComponent<game::Tarvin_SaveLoad>();
      });
      engine.LoadSceneNow(0);
      game::Tarvin_SaveLoad::Instance->LoadProgress();
      engine::storage::WaitForStoreWrites();
    } else {
      engine::storage::Preferences prefs(folder / "prefs.json");
      benchmark::DoNotOptimize(prefs.HasKey("k"));
    }
  }
  state.counters["file_MB"] = static_cast<double>(bytes) / (1 << 20);
  state.counters["peak_growth_MB"] = (StatusKb("VmHWM") - before) / 1024.0;
  fs::remove_all(folder);
}
// 0-3 the save file (long keys, empty looks, looks with names, empty lists),
// 4-5 the preferences (long keys with numbers, with strings).
BENCHMARK(BM_HostileLoadPeak)->DenseRange(0, 5)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
