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
//   key NAME                             press a key (kKeyNames: Escape, Tab, ...)
//   pad BUTTON                           press a gamepad button (kPadButtonNames)
//   expect NAME_OR_PATH shown|hidden|focused   (focused: in the keyboard's ring)
//   expect-text NAME_OR_PATH TEXT
//   list [NAME_OR_PATH]                  print the shown, tappable objects
//   screenshot FILE                      write the screen as PNG
//   quit                                 stop here
// Blank lines and lines starting with '#' are skipped.
struct ScriptCommand {
  enum class Kind { Wait, Tap, Drag, Type, Key, Pad, Expect, ExpectText, List, Screenshot, Quit };
  Kind kind = Kind::Quit;
  std::string target;    // the object (tap, drag, expect, expect-text, list)
  std::string text;      // type, expect-text; the file of screenshot; the key or button
  double seconds = 0;    // wait, drag
  float dx = 0, dy = 0;  // drag
  bool shown = true;     // expect
  bool focused = false;  // expect ... focused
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
