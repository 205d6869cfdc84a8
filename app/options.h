#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace app {

struct Options {
  bool headless = false;
  std::string dataDir;           // empty: the default data folder
  std::optional<uint32_t> seed;  // empty: a fresh seed each run
  int frames = -1;               // -1: until the window closes (headless: the demo length)
  std::string script;
  long monkey = 0;    // > 0: a random player plays that many actions (see monkey.h)
  bool time = false;  // print start-up and frame times
  // When set, every frame is drawn (headless too) and its times are written
  // to this file, a line a frame.
  std::string frameTimes;
  bool help = false;
  bool version = false;
  std::string shotsDir;  // where a script's relative screenshot paths go (empty: here)
};

// The exit code of a start with a data folder that cannot be written (4 is
// a second copy of the game on a folder in use: App::kAlreadyOpenExitCode).
inline constexpr int kUnusableDataFolderExitCode = 5;

// Reads the command line; nullopt with a message on anything it does not know.
std::optional<Options> ParseOptions(int argc, const char* const* argv, std::string& error);
const char* Usage();
// "dressup 0.1.0": the program and the game's version.
const char* VersionLine();

}  // namespace app
