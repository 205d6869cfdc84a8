/*
 * Turns the command line into an Options value, one argument at a time, and holds the texts for
 * help and version. Parsing stops at the first argument it cannot use, with a message in error and
 * no options returned. Nothing is carried out here: the flags are left for the caller to act on.
 */
#include "app/options.h"

#include <cstdlib>
#include <string_view>

namespace app {
namespace {
// Accepts a whole decimal number within lo and hi, both included. The end pointer must have moved
// and must stand at the end of the text, so "12x" and "x" are refused. A number too big for long
// long comes back from strtoll as the largest one, which the range check refuses for the limits
// used here.
bool ParseInt(const char* s, long long lo, long long hi, long long& out) {
  char* end = nullptr;
  out = std::strtoll(s, &end, 10);
  return end && *end == '\0' && end != s && out >= lo && out <= hi;
}
}  // namespace

const char* VersionLine() {
  return "dressup " DRESSUP_VERSION "\n";
}

const char* Usage() {
  return "usage: dressup [--headless] [--data-dir DIR] [--seed N] [--frames N] [--script FILE] "
         "[--time] [--frame-times FILE] [--monkey N] [--version]\n"
         "  --headless       draw into memory: no display or sound card needed\n"
         "  --data-dir DIR   keep the save file, preferences and log in DIR\n"
         "  --seed N         seed the game's random numbers\n"
         "  --frames N       stop after N frames (headless: then a screenshot; without it,\n"
         "                   --headless plays the game's tour, see the README)\n"
         "  --script FILE    play the commands of FILE (wait, tap, drag, type, key, pad,\n"
         "                   expect, expect-text, list, screenshot, quit), one a line; fails\n"
         "                   on the first that cannot be done (see docs/automation.md)\n"
         "  --time           print start-up and frame times\n"
         "  --frame-times FILE  draw every frame (headless too) and write to FILE, a line\n"
         "                   a frame: the scene, the script line, update and draw ms and\n"
         "                   the rasters the frame waited for, the pictures it showed\n"
         "                   as stand-ins while theirs were being made\n"
         "  --monkey N       a random player, seeded by --seed, plays N taps, drags and\n"
         "                   waits, printing the resident memory as it goes\n"
         "  --version        print the version and stop\n";
}

std::optional<Options> ParseOptions(int argc, const char* const* argv, std::string& error) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    std::string_view a = argv[i];
    // Takes the next argument whatever it looks like and moves i past it, so the loop does not
    // read it as an option: "--script --time" names a file called "--time". It gives null, with
    // the message set, when the line ends first.
    auto value = [&](const char* what) -> const char* {
      if (i + 1 >= argc) {
        error = std::string(a) + " needs " + what;
        return nullptr;
      }
      return argv[++i];
    };
    long long n = 0;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--time") {
      o.time = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--version") {
      o.version = true;
    } else if (a == "--data-dir") {
      const char* v = value("a folder");
      if (!v) return std::nullopt;
      o.dataDir = v;
    } else if (a == "--script") {
      const char* v = value("a file");
      if (!v) return std::nullopt;
      o.script = v;
    } else if (a == "--frame-times") {
      const char* v = value("a file");
      if (!v) return std::nullopt;
      o.frameTimes = v;
    } else if (a == "--seed") {
      const char* v = value("a number");
      if (!v) return std::nullopt;
      if (!ParseInt(v, 0, 0xFFFFFFFFll, n)) {
        error = std::string("--seed needs a number from 0 to 4294967295, not ") + v;
        return std::nullopt;
      }
      o.seed = static_cast<uint32_t>(n);
    } else if (a == "--frames") {
      const char* v = value("a number");
      if (!v) return std::nullopt;
      // Starting at 0 keeps the default of -1, no limit, out of reach of the command line, and 2
      // to the power of 30 still fits an int.
      if (!ParseInt(v, 0, 1ll << 30, n)) {
        error = std::string("--frames needs a number of frames, not ") + v;
        return std::nullopt;
      }
      o.frames = static_cast<int>(n);
    } else if (a == "--monkey") {
      const char* v = value("a number");
      if (!v) return std::nullopt;
      // At least 1, since 0 in the options means no monkey.
      if (!ParseInt(v, 1, 1ll << 30, n)) {
        error = std::string("--monkey needs a number of actions, not ") + v;
        return std::nullopt;
      }
      o.monkey = static_cast<long>(n);
    } else {
      error = "unknown option " + std::string(a);
      return std::nullopt;
    }
  }
  // An option given twice keeps its last value: "--seed 1 --seed 2" plays with seed 2.
  return o;
}

}  // namespace app
