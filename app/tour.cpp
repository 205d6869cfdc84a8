#include "app/tour.h"

#include <filesystem>
#include <system_error>

#include "app/app.h"
#include "engine/platform/assets.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/data_folder_lock.h"

namespace app {

bool PlaysTheTour(const Options& options) {
  return options.headless && options.script.empty() && options.frames < 0 && !options.monkey;
}

bool SetUpTour(Options& options, std::string& error) {
  namespace fs = std::filesystem;
  const fs::path folder = engine::storage::DataFolder() / "tour";
  std::error_code ec;
  {
    // Each tour starts as a first start: the folder is emptied, but for its
    // lock file, and not at all while another copy plays the tour in it
    // (that copy keeps it; this one then says the game is already open).
    engine::storage::DataFolderLock lock(folder);
    if (lock.state() != engine::storage::DataFolderLock::State::Taken)
      for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().filename() != engine::storage::DataFolderLock::kFileName) {
          std::error_code removing;
          fs::remove_all(it->path(), removing);
        }
  }
  ec.clear();
  fs::create_directories(folder, ec);
  if (!ec)
    fs::copy_file(engine::platform::AssetPath("tour/services.json"), folder / "services.json", ec);
  if (ec) {
    error = "cannot set up the tour in " + folder.string() + ": " + ec.message();
    return false;
  }
  options.dataDir = folder.string();
  options.script = engine::platform::AssetPath("tour/tour.script").string();
  options.shotsDir = folder.string();
  if (!options.seed) options.seed = 2;  // the same tour every time, a won contest
  ApplyEnvironment(options);
  return true;
}

}  // namespace app
