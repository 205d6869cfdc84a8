// What a crash-safe save costs next to the bare minimum of writing the same
// bytes durably: open, write, fsync, close of one path in the same folder.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>

#include "engine/storage/atomic_file.h"
#include "engine/storage/preferences.h"

namespace {

// A fresh folder under the system's temporary folder, removed afterwards.
class BenchFolder {
 public:
  BenchFolder() {
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() /
            ("dressup-bench-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(path_);
  }
  ~BenchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  BenchFolder(const BenchFolder&) = delete;
  BenchFolder& operator=(const BenchFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

std::string Payload(benchmark::State& state) {
  return std::string(static_cast<size_t>(state.range(0)), 'x');
}

void BM_WriteAtomically(benchmark::State& state) {
  BenchFolder folder;
  const std::filesystem::path target = folder.path() / "SavedGame.json";
  const std::string bytes = Payload(state);
  for (auto _ : state) {
    if (!engine::storage::WriteFileAtomically(target, bytes)) {
      state.SkipWithError("write failed");
      break;
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}

void BM_BareWriteAndSync(benchmark::State& state) {
  BenchFolder folder;
  const std::filesystem::path target = folder.path() / "SavedGame.json";
  const std::string bytes = Payload(state);
  for (auto _ : state) {
    int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    bool ok = fd >= 0 &&
              ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) &&
              ::fsync(fd) == 0;
    if (fd >= 0) ok = ::close(fd) == 0 && ok;
    if (!ok) {
      state.SkipWithError("write failed");
      break;
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}

// Opening a preferences file of N keys: the load is linear in the keys (a
// file of 100 000 keys once took 41 s).
void BM_LoadPreferences(benchmark::State& state) {
  BenchFolder folder;
  const std::filesystem::path file = folder.path() / "prefs.json";
  std::string text = "{";
  for (int64_t i = 0; i < state.range(0); ++i)
    text += (i ? ",\"k" : "\"k") + std::to_string(i) + "\": " + std::to_string(i);
  text += "}";
  if (!engine::storage::WriteFileAtomically(file, text)) state.SkipWithError("write failed");
  for (auto _ : state) {
    engine::storage::Preferences prefs(file);
    benchmark::DoNotOptimize(prefs.GetInt("k1"));
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_LoadPreferences)->RangeMultiplier(10)->Range(1000, 100000)->Complexity();

// The time goes to waiting for the disk, so rates are taken over wall time.
BENCHMARK(BM_WriteAtomically)->Arg(2 << 10)->Arg(20 << 10)->Arg(200 << 10)->UseRealTime();
BENCHMARK(BM_BareWriteAndSync)->Arg(2 << 10)->Arg(20 << 10)->Arg(200 << 10)->UseRealTime();

}  // namespace
