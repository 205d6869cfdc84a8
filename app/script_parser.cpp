/*
 * Turns the text of a play script into commands that own their strings, so the caller's text may
 * go once parsing is done. ParseScript cuts the text at newlines and hands each piece to
 * ParseScriptLine, which splits off the first word and lets that command's branch check the rest.
 * Up to that point the helpers pass views into the same line and copy no text back. A result holds
 * a command, an error or neither, and the first error ends the whole parse. Nothing here keeps
 * state between calls.
 */
#include "app/script_parser.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <span>

#include "engine/platform/input.h"

namespace app {
namespace {
// The time a drag takes when the script names none, about a finger's swipe.
constexpr double kDefaultDragSeconds = 0.3;
// Waits and drags longer than this are taken for typing mistakes.
constexpr double kLongestWait = 24 * 3600;

// Counting '\r' as space lets a script with Windows line ends parse the same way.
std::string_view Trim(std::string_view s) {
  size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string_view::npos) return {};
  size_t b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

// Splits "word rest of line" at the first space.
std::pair<std::string_view, std::string_view> Split(std::string_view s) {
  // A leading space would give an empty word, so callers trim first.
  size_t sp = s.find_first_of(" \t");
  if (sp == std::string_view::npos) return {s, {}};
  return {s.substr(0, sp), Trim(s.substr(sp + 1))};
}

// The words of a line, split at runs of spaces.
std::vector<std::string_view> Words(std::string_view s) {
  std::vector<std::string_view> out;
  while (!(s = Trim(s)).empty()) {
    auto [word, rest] = Split(s);
    out.push_back(word);
    s = rest;
  }
  return out;
}

// A finite number, the whole word read.
std::optional<double> Number(std::string_view word) {
  // strtod needs a terminating zero, which a view into the line lacks.
  std::string s(word);
  if (s.empty()) return std::nullopt;
  char* end = nullptr;
  double v = std::strtod(s.c_str(), &end);
  // strtod stops at the first character it cannot use: "1.5x" leaves end at 'x' and is refused, as
  // is "1 2". "inf" and "nan" do parse, hence the second test.
  if (*end != '\0' || !std::isfinite(v)) return std::nullopt;
  return v;
}

// The message must not be empty: ParseScript knows a failure by its text.
ParsedLine Fail(std::string message) {
  return {std::nullopt, std::move(message)};
}
ParsedLine Give(ScriptCommand c) {
  return {std::move(c), {}};
}
}  // namespace

// Kept by hand: a command added to ParseScriptLine has to be added here too.
const char* ScriptCommandNames() {
  return "wait, tap, drag, type, key, pad, expect, expect-text, list, screenshot, quit";
}

ParsedLine ParseScriptLine(std::string_view raw) {
  std::string_view line = Trim(raw);
  if (line.empty() || line[0] == '#') return {};
  auto [word, args] = Split(line);
  const std::string command(word);
  using Kind = ScriptCommand::Kind;
  ScriptCommand c;
  if (command == "wait") {
    auto seconds = Number(args);
    if (!seconds || *seconds < 0 || *seconds > kLongestWait)
      return Fail("wait needs a number of seconds, not \"" + std::string(args) + "\"");
    c.kind = Kind::Wait;
    c.seconds = *seconds;
    return Give(c);
  }
  if (command == "tap") {
    if (args.empty()) return Fail("tap needs an object");
    c.kind = Kind::Tap;
    c.target = args;
    return Give(c);
  }
  if (command == "drag") {
    // The object's name may hold spaces: the numbers are the last words.
    auto words = Words(args);
    const char* usage = "drag needs an object, DX and DY, and may take SECONDS";
    if (words.size() < 3) return Fail(usage);
    // With "Red Box 10 20" the third word from the end is "Box", so two numbers follow the name;
    // with "Red Box 10 20 0.5" it is 10, so three do. A name that itself ends in a number needs
    // SECONDS written out: "Doll 2 10 20" reads as Doll moved by (2, 10) over 20 seconds.
    size_t numbers = words.size() >= 4 && Number(words[words.size() - 3]) ? 3 : 2;
    if (words.size() < numbers + 1) return Fail(usage);
    auto dx = Number(words[words.size() - numbers]);
    auto dy = Number(words[words.size() - numbers + 1]);
    auto seconds = numbers == 3 ? Number(words.back()) : std::optional<double>(kDefaultDragSeconds);
    if (!dx || !dy || !seconds || std::fabs(*dx) > 1e5 || std::fabs(*dy) > 1e5) return Fail(usage);
    if (*seconds < 0 || *seconds > kLongestWait)
      return Fail("drag needs a number of seconds, not \"" + std::string(words.back()) + "\"");
    // The words are views into one line, so the name can be taken from the start of its first word
    // to the end of its last, keeping the spaces between them as written.
    const char* first = words.front().data();
    const char* last =
        words[words.size() - numbers - 1].data() + words[words.size() - numbers - 1].size();
    c.kind = Kind::Drag;
    c.target = std::string(first, last);
    c.dx = static_cast<float>(*dx);
    c.dy = static_cast<float>(*dy);
    c.seconds = *seconds;
    return Give(c);
  }
  if (command == "type") {
    c.kind = Kind::Type;
    c.text = args;
    return Give(c);
  }
  if (command == "key" || command == "pad") {
    const bool key = command == "key";
    const std::span<const std::string_view> names =
        key ? std::span<const std::string_view>(engine::platform::kKeyNames)
            : std::span<const std::string_view>(engine::platform::kPadButtonNames);
    // The whole rest of the line must match a name exactly, case included.
    if (std::find(names.begin(), names.end(), args) == names.end()) {
      std::string known;
      for (std::string_view name : names) known += (known.empty() ? "" : ", ") + std::string(name);
      return Fail(command + " needs one of " + known + ", not \"" + std::string(args) + "\"");
    }
    c.kind = key ? Kind::Key : Kind::Pad;
    c.text = args;
    return Give(c);
  }
  if (command == "expect") {
    // The state is the last word; the name before it may hold spaces.
    size_t sp = args.find_last_of(" \t");
    // A lone word is taken as the state, which leaves the target empty and is refused below.
    std::string_view target =
        sp == std::string_view::npos ? std::string_view() : Trim(args.substr(0, sp));
    std::string_view state = sp == std::string_view::npos ? args : args.substr(sp + 1);
    if (target.empty() || (state != "shown" && state != "hidden" && state != "focused"))
      return Fail("expect needs an object and \"shown\", \"hidden\" or \"focused\"");
    c.kind = Kind::Expect;
    c.target = target;
    // "focused" sets both flags.
    c.shown = state != "hidden";
    c.focused = state == "focused";
    return Give(c);
  }
  if (command == "expect-text") {
    // Unlike drag and expect, the name here is one word, since the text after it may hold spaces.
    auto [target, text] = Split(args);
    if (target.empty()) return Fail("expect-text needs an object and a text");
    c.kind = Kind::ExpectText;
    c.target = target;
    c.text = text;
    return Give(c);
  }
  if (command == "list") {
    c.kind = Kind::List;
    c.target = args;
    return Give(c);
  }
  if (command == "screenshot") {
    if (args.empty()) return Fail("screenshot needs a file");
    c.kind = Kind::Screenshot;
    c.text = args;
    return Give(c);
  }
  if (command == "quit") {
    c.kind = Kind::Quit;
    return Give(c);
  }
  return Fail("unknown command \"" + command + "\" (" + ScriptCommandNames() + ")");
}

ParsedScript ParseScript(std::string_view text) {
  ParsedScript out;
  // Blank and comment lines are counted too, so the numbers match the file.
  for (int number = 1;; ++number) {
    size_t end = text.find('\n');
    ParsedLine parsed = ParseScriptLine(text.substr(0, end));
    if (!parsed.error.empty()) {
      out.commands.clear();
      out.errorLine = number;
      out.error = std::move(parsed.error);
      return out;
    }
    if (parsed.command) out.commands.push_back({number, std::move(*parsed.command)});
    // Tested after parsing, so a last line without a newline is still read.
    if (end == std::string_view::npos) return out;
    text = text.substr(end + 1);
  }
}

}  // namespace app
