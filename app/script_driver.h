#pragma once
#include <filesystem>
#include <istream>
#include <optional>
#include <string>

#include "app/script_parser.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace app {

class App;

// Plays a script (the language is in script_parser.h and
// docs/automation.md) against the running game. The whole script is read
// first: a line that cannot be read stops it before anything is played. Then
// the first command that cannot be done stops it, with "FILE:LINE: message".
class ScriptDriver {
 public:
  explicit ScriptDriver(App& app) : app_(app) {}
  // Where screenshots with a relative path go (the working folder when empty).
  void SetShotsFolder(std::filesystem::path folder) { shots_ = std::move(folder); }
  // Plays the whole script. Returns the exit code: 0 when every command was
  // done. The failure is printed to standard error and kept in error().
  int Run(const std::filesystem::path& file);
  int Run(std::istream& in, const std::string& name);
  const std::string& error() const { return error_; }

  // The same a frame at a time, for a main loop that must hand control back
  // between frames (a web page): Start reads the script (false when it cannot
  // be read or parsed, code() telling how); each Advance does the next
  // command or one frame of a wait, and returns false once the script has
  // ended.
  bool Start(const std::filesystem::path& file);
  bool Start(std::istream& in, const std::string& name);
  bool Advance();
  int code() const { return code_; }
  // The script line of the command being played (0 before the first).
  int line() const { return next_ > 0 ? script_.commands[next_ - 1].line : 0; }

  // Runs one command; the reason when it cannot be done.
  std::optional<std::string> Execute(const ScriptCommand& command);

 private:
  std::optional<std::string> Tap(const std::string& target);
  std::optional<std::string> Drag(const ScriptCommand& command);
  std::optional<std::string> Expect(const ScriptCommand& command);
  std::optional<std::string> ExpectText(const ScriptCommand& command);
  std::optional<std::string> List(const std::string& target);
  // The one shown object with that name or path tail, or why there is none.
  engine::GameObject* FindShown(const std::string& target, std::string& why);
  // Where a press on the object lands, after scrolling it into its scroll
  // view's viewport when it lies outside; nullopt with the reason.
  std::optional<engine::Vec2> PressPoint(const std::string& command, engine::GameObject& object,
                                         std::string& why);
  // A pointer pressed at `from`, moved by `delta` over `seconds`, released.
  void PointerDrag(engine::Vec2 from, engine::Vec2 delta, double seconds);
  void Frames(long count);
  // A check sees the photographs and the preferences being written beside
  // the frames as written (a failed write shows its note), and the
  // photographs being decoded as shown: it waits for them and plays the
  // frame that takes them in.
  void TakeInWritesAndDecodes();
  // Ends the script with `code` and, for a failure, the message.
  void End(int code, const std::string& message = {});

  App& app_;
  std::filesystem::path shots_;
  bool quit_ = false;
  std::string error_;
  std::string name_;
  ParsedScript script_;
  size_t next_ = 0;      // the next command of script_
  long waitFrames_ = 0;  // frames of a wait still to play
  bool ended_ = true;
  int code_ = 0;
};

}  // namespace app
