#pragma once
#include <filesystem>
#include <istream>
#include <optional>
#include <string>
#include <vector>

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
  // Plays the whole script. Returns the exit code: 0 when every command was
  // done. The failure is printed to standard error and kept in error().
  int Run(const std::filesystem::path& file);
  int Run(std::istream& in, const std::string& name);
  const std::string& error() const { return error_; }

  // The same a frame at a time, for a main loop that must hand control back
  // between frames (a web page): Start reads the script (false, with code()
  // 2, when it cannot be read); each Advance does the next command or one
  // frame of a wait, and returns false once the script has ended.
  bool Start(const std::filesystem::path& file);
  void Start(std::istream& in, const std::string& name);
  bool Advance();
  int code() const { return code_; }

 private:
  // Runs one command; the reason when it cannot be done. A wait only sets
  // the frames that Advance plays.
  std::optional<std::string> Execute(const std::string& line);
  std::optional<std::string> Tap(const std::string& target);
  std::optional<std::string> Expect(const std::string& args);
  std::optional<std::string> ExpectText(const std::string& args);
  // The one shown object with that name or path tail, or why there is none.
  engine::GameObject* FindShown(const std::string& target, std::string& why);

  App& app_;
  std::string name_;
  std::vector<std::string> lines_;
  size_t next_ = 0;
  long waitFrames_ = 0;
  bool ended_ = true;
  int code_ = 0;
  std::string error_;
};

}  // namespace app
