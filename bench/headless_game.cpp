/*
 * Builds a game on its own data folder, platform first, then engine, then UI, and takes it down in
 * reverse, letting store writes finish before the folder is deleted.
 */
#include "bench/headless_game.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "engine/storage/preferences.h"
#include "engine/storage/store_writer.h"

namespace bench {
namespace fs = std::filesystem;

HeadlessGame::HeadlessGame(const std::string& name, const std::string& prefs, const fs::path& base)
    : dir_(base / ("dressup-" + name + "-" + std::to_string(getpid()))) {
  fs::create_directories(dir_);
  // The temporary stream closes at the end of this statement, so the text is written out before
  // the game starts.
  if (!prefs.empty()) std::ofstream(dir_ / "prefs.json") << prefs;
  // The variable is process-wide and overwritten here, so a second game alive at once would
  // redirect the first.
  setenv("DRESSUP_DATA_DIR", dir_.c_str(), 1);
  engine::storage::Preferences::ResetSharedForTests();
  engine::platform::PlatformOptions options;
  options.headless = true;
  options.sound = false;
  platform_ = std::make_unique<engine::platform::Platform>(options);
  platform_->SetDrawEveryFrame(true);  // a frame's time is its update and its drawing
  engine_ = std::make_unique<engine::Engine>();
  ui_ = std::make_unique<engine::ui::UiSystem>(*engine_, *platform_);
}

HeadlessGame::~HeadlessGame() {
  // The UI was constructed on both the engine and the platform, so it goes before them.
  ui_.reset();
  engine_.reset();
  engine::storage::WaitForStoreWrites();
  platform_.reset();
  engine::storage::Preferences::ResetSharedForTests();
  std::error_code ec;
  // With the error code, a failed removal is ignored instead of throwing out of the destructor.
  fs::remove_all(dir_, ec);
}

}  // namespace bench
