/*
 * Takes a command line to an exit code in steps whose order matters. Help and version answer
 * before the data folder is looked at, and the options are applied to the environment first, so
 * that --data-dir counts in the check. The missing display may turn headless on, and the tour is
 * decided after that from the same options. The content tables are loaded before the App is built,
 * and its Run() gives the final code.
 */
#include <cstdio>

#include "app/app.h"
#include "app/options.h"
#include "app/tour.h"
#include "engine/platform/host.h"
#include "engine/storage/data_folder.h"
#include "game/content/content.h"

int main(int argc, char** argv) {
  std::string error;
  auto options = app::ParseOptions(argc, argv, error);
  if (!options) {
    std::fprintf(stderr, "dressup: %s\n%s", error.c_str(), app::Usage());
    return 2;
  }
  if (options->help) {
    std::printf("%s", app::Usage());
    return 0;
  }
  if (options->version) {
    std::printf("%s", app::VersionLine());
    return 0;
  }
  app::ApplyEnvironment(*options);
  // Progress that cannot be kept is not worth a game: stop before it starts.
  if (auto problem = engine::storage::DataFolderProblem()) {
    std::fprintf(stderr,
                 "dressup: the data folder cannot be used: %s\n"
                 "Choose a folder that can be written with --data-dir DIR or "
                 "$DRESSUP_DATA_DIR.\n",
                 problem->c_str());
    return app::kUnusableDataFolderExitCode;
  }
  // Changed in the options themselves, because the tour check below and the App, which copies
  // them, are both handed these options.
  if (!options->headless && !engine::platform::HasDisplay()) {
    std::printf("No display found: playing headless instead.\n");
    options->headless = true;
  }
  const bool tour = app::PlaysTheTour(*options) && !engine::platform::InBrowser();
  if (tour) {
    if (!app::SetUpTour(*options, error)) {
      std::fprintf(stderr, "dressup: %s\n", error.c_str());
      return 1;
    }
    std::printf("Playing the game's tour headless in %s\n", options->dataDir.c_str());
  }
  if (auto problem = game::Content::Load()) {
    std::fprintf(stderr, "dressup: the game's content tables cannot be used: %s\n",
                 problem->c_str());
    return game::Content::kBrokenTablesExitCode;
  }
  if (engine::platform::InBrowser()) {
    // The page calls the game's frames after main() has returned: the game
    // lives as long as the page.
    static auto* game = new app::App(*options);
    return game->Run();
  }
  app::App game(*options);
  const int code = game.Run();
  // A run that fails returns its code without naming the pictures.
  if (tour && code == 0)
    std::printf(
        "The tour is played: the dressed doll is in %s/dressed.png, the reward in "
        "%s/reward.png\n",
        options->dataDir.c_str(), options->dataDir.c_str());
  return code;
}
