#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// One command of a play script. The language, one command a line:
//   wait SECONDS                         advance the game clock in 1/60 s steps
//   tap NAME_OR_PATH                     tap the centre of that shown object
//   drag NAME_OR_PATH DX DY [SECONDS]    press there, move by (DX, DY) canvas
//                                        units over SECONDS (default 0.3), release
//   type TEXT                            type into the focused input field
//   expect NAME_OR_PATH shown|hidden
//   expect-text NAME_OR_PATH TEXT
//   list [NAME_OR_PATH]                  print the shown, tappable objects
//   screenshot FILE                      write the screen as PNG
//   quit                                 stop here
// Blank lines and lines starting with '#' are skipped.
struct ScriptCommand {
  enum class Kind { Wait, Tap, Drag, Type, Expect, ExpectText, List, Screenshot, Quit };
  Kind kind = Kind::Quit;
  std::string target;    // the object (tap, drag, expect, expect-text, list)
  std::string text;      // type, expect-text; the file of screenshot
  double seconds = 0;    // wait, drag
  float dx = 0, dy = 0;  // drag
  bool shown = true;     // expect
};

// What a line says: a command, nothing (blank or comment), or why it cannot
// be read.
struct ParsedLine {
  std::optional<ScriptCommand> command;
  std::string error;
};

// Reads one line; needs no running game.
ParsedLine ParseScriptLine(std::string_view line);

// A whole script: its commands with their line numbers, or the first line
// that cannot be read.
struct ParsedScript {
  struct Numbered {
    int line;
    ScriptCommand command;
  };
  std::vector<Numbered> commands;
  int errorLine = 0;  // 0: none
  std::string error;
};
ParsedScript ParseScript(std::string_view text);

// The names of the commands, for messages.
const char* ScriptCommandNames();

}  // namespace app
