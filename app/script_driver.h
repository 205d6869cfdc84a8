#pragma once
#include <filesystem>
#include <istream>
#include <optional>
#include <string>

#include "engine/core/game_object.h"

namespace app {

class App;

// Plays a script against the running game, one command a line:
//   wait SECONDS                     advance the game clock in 1/60 s steps
//   tap NAME_OR_PATH                 tap the centre of that shown object
//   type TEXT                        type into the focused input field
//   expect NAME_OR_PATH shown|hidden
//   expect-text NAME_OR_PATH TEXT
//   screenshot FILE                  write the screen as PNG
//   quit                             stop here
// Blank lines and lines starting with '#' are skipped. The first command that
// cannot be done stops the script with "FILE:LINE: message".
class ScriptDriver {
 public:
  explicit ScriptDriver(App& app) : app_(app) {}
  // Returns the exit code: 0 when every command was done. The failure is
  // printed to standard error and kept in error().
  int Run(const std::filesystem::path& file);
  int Run(std::istream& in, const std::string& name);
  const std::string& error() const { return error_; }
  // Runs one command; the reason when it cannot be done.
  std::optional<std::string> Execute(const std::string& line);

 private:
  std::optional<std::string> Tap(const std::string& target);
  std::optional<std::string> Expect(const std::string& args);
  std::optional<std::string> ExpectText(const std::string& args);
  // The one shown object with that name or path tail, or why there is none.
  engine::GameObject* FindShown(const std::string& target, std::string& why);

  App& app_;
  bool quit_ = false;
  std::string error_;
};

}  // namespace app
