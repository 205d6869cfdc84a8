#include "app/tour.h"

#include <filesystem>
#include <system_error>

#include "app/app.h"
#include "engine/platform/assets.h"
#include "engine/storage/data_folder.h"

namespace app {

bool PlaysTheTour(const Options& options) {
  return options.headless && options.script.empty() && options.frames < 0 && !options.monkey;
}

bool SetUpTour(Options& options, std::string& error) {
  namespace fs = std::filesystem;
  const fs::path folder = engine::storage::DataFolder() / "tour";
  std::error_code ec;
  fs::remove_all(folder, ec);  // each tour starts as a first start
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
