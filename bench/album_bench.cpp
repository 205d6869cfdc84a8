// The album's resident memory with many photographs: the real game,
// headless, opens the album of N photographs the size of its own captures
// and scrolls its strip of thumbnails from end to end. Run one size a
// process, so that no other benchmark's memory is counted:
//   dressup_bench --benchmark_filter='BM_AlbumResidentMemory/400'
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "app/app.h"
#include "app/monkey.h"
#include "app/script_driver.h"
#include "engine/platform/picture.h"
#include "engine/storage/preferences.h"
#include "engine/ui/image.h"
#include "game/state/pref_keys.h"

namespace {

namespace fs = std::filesystem;

int Play(app::App& game, const std::string& script) {
  app::ScriptDriver driver(game);
  std::istringstream in(script);
  const int code = driver.Run(in, "album.txt");
  if (code != 0) std::fprintf(stderr, "album bench: %s\n", driver.error().c_str());
  return code;
}

void BM_AlbumResidentMemory(benchmark::State& state) {
  const int photographs = static_cast<int>(state.range(0));
  const fs::path folder =
      fs::temp_directory_path() / ("dressup-album-bench-" + std::to_string(::getpid()));
  fs::create_directories(folder / "Pictures" / "DressUp");
  setenv("DRESSUP_DATA_DIR", folder.c_str(), 1);
  setenv("DRESSUP_PICTURES_DIR", (folder / "Pictures").c_str(), 1);
  std::ofstream(folder / "prefs.json") << R"({"IsInfoPanel_Set": 1})";
  std::ofstream(folder / "services.json")
      << R"({"consent": {"formRequired": false, "latency": 0}, "ads": {"fill": "nofill"}})";
  {
    app::Options options;
    options.headless = true;
    options.seed = 3;
    auto game = std::make_unique<app::App>(options);
    // The photographs: copies of a capture of the design screen.
    if (Play(*game, "wait 5.3\ntap DesignModeButton\nwait 5.3\n") != 0) return;
    const std::optional<std::string> shot = engine::platform::EncodePng(game->platform().Capture());
    if (!shot) return;
    const fs::path album = folder / "Pictures" / "DressUp";
    for (int i = 0; i < photographs; ++i) {
      char name[32];
      std::snprintf(name, sizeof name, "Doll_%04d.png", i);
      std::ofstream(album / name, std::ios::binary) << *shot;
    }
    auto& prefs = engine::storage::Preferences::Shared();
    prefs.SetString(game::PrefKeys::ImageName, "Doll_");
    prefs.SetString(game::PrefKeys::OldPath, (album / "Doll_0000.png").string());
    const long before = app::ResidentMemoryKb();
    // Open the album and drag its strip from the first photograph to the last.
    std::string script = "tap DoneButton\ntap PicturePanel/AlbumButton\nwait 0.5\n";
    // The photographs are decoded beside the frames: each check waits for
    // those under way, so that every swipe shows its thumbnails.
    for (int swipe = 0; swipe * 5 < photographs + 5; ++swipe)
      script += "drag AlbumThumbnails -800 0 0.2\nwait 0.3\nexpect AlbumThumbnails shown\n";
    script += "expect AlbumThumbnails shown\n";
    for (auto _ : state)
      if (Play(*game, script) != 0) return;
    // The strip went the whole way: the last thumbnail showing, and how many
    // hold their pixels at the end.
    int holding = 0, last = -1;
    for (engine::GameObject* strip : game->engine().FindAll("AlbumThumbnails/Thumbnails"))
      for (size_t i = 0; i < strip->childCount(); ++i)
        if (auto* image = strip->child(i)->GetComponent<engine::ui::Image>();
            image && image->sprite.picture) {
          ++holding;
          last = static_cast<int>(i);
        }
    state.counters["last_shown"] = last;
    state.counters["holding"] = holding;
    state.counters["photographs"] = photographs;
    state.counters["resident_MB"] = app::ResidentMemoryKb() / 1024.0;
    state.counters["grown_MB"] = (app::ResidentMemoryKb() - before) / 1024.0;
  }
  fs::remove_all(folder);
}
BENCHMARK(BM_AlbumResidentMemory)
    ->Arg(0)
    ->Arg(100)
    ->Arg(400)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
