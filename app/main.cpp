#include <cstdio>

#include "app/app.h"
#include "app/options.h"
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
  if (!options->headless && !app::HasDisplay()) {
    std::printf("No display found: playing headless instead.\n");
    options->headless = true;
  }
  app::ApplyEnvironment(*options);
  if (auto problem = game::Content::Load()) {
    std::fprintf(stderr, "dressup: the game's content tables cannot be used: %s\n", problem->c_str());
    return game::Content::kBrokenTablesExitCode;
  }
  app::App game(*options);
  return game.Run();
}
