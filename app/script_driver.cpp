#include "app/script_driver.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "app/app.h"
#include "engine/platform/input.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"

namespace app {
namespace {
using engine::GameObject;

std::string Trim(const std::string& s) {
  size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return {};
  size_t b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

// Splits "word rest of line" at the first space.
std::pair<std::string, std::string> Split(const std::string& s) {
  size_t sp = s.find_first_of(" \t");
  if (sp == std::string::npos) return {s, {}};
  return {s.substr(0, sp), Trim(s.substr(sp + 1))};
}

std::string Paths(const std::vector<GameObject*>& objects) {
  std::string out;
  for (GameObject* g : objects) out += (out.empty() ? "" : ", ") + g->Path();
  return out;
}

// The text an object shows: its label, its input field, or its first label below it.
std::optional<std::string> ShownText(GameObject& g) {
  if (auto* t = g.GetComponent<engine::ui::Text>()) return t->text;
  if (auto* f = g.GetComponent<engine::ui::InputField>()) return f->text();
  auto below = g.GetComponentsInChildren<engine::ui::Text>(true);
  if (!below.empty()) return below.front()->text;
  return std::nullopt;
}
}  // namespace

int ScriptDriver::Run(const std::filesystem::path& file) {
  if (Start(file))
    while (Advance()) {
    }
  return code_;
}

int ScriptDriver::Run(std::istream& in, const std::string& name) {
  Start(in, name);
  while (Advance()) {
  }
  return code_;
}

bool ScriptDriver::Start(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) {
    error_ = file.string() + ": cannot read the script";
    std::fprintf(stderr, "%s\n", error_.c_str());
    code_ = 2;
    ended_ = true;
    return false;
  }
  Start(in, file.string());
  return true;
}

void ScriptDriver::Start(std::istream& in, const std::string& name) {
  name_ = name;
  lines_.clear();
  for (std::string line; std::getline(in, line);) lines_.push_back(line);
  next_ = 0;
  waitFrames_ = 0;
  ended_ = false;
  code_ = 0;
  error_.clear();
}

bool ScriptDriver::Advance() {
  if (ended_) return false;
  if (waitFrames_ > 0) {
    if (app_.quitting()) {
      waitFrames_ = 0;  // a game that has quit plays no more frames
    } else {
      --waitFrames_;
      app_.Frame();
    }
    return true;
  }
  if (next_ >= lines_.size()) {
    ended_ = true;
    return false;
  }
  size_t number = ++next_;
  if (auto error = Execute(lines_[number - 1])) {
    error_ = name_ + ":" + std::to_string(number) + ": " + *error;
    std::fprintf(stderr, "%s\n", error_.c_str());
    code_ = 1;
    ended_ = true;
  }
  return !ended_;
}

std::optional<std::string> ScriptDriver::Execute(const std::string& raw) {
  std::string line = Trim(raw);
  if (line.empty() || line[0] == '#') return std::nullopt;
  auto [command, args] = Split(line);
  if (app_.quitting()) return "the game has quit; cannot " + command;
  if (command == "wait") {
    char* end = nullptr;
    double seconds = std::strtod(args.c_str(), &end);
    if (args.empty() || *end != '\0' || !(seconds >= 0) || std::isinf(seconds))
      return "wait needs a number of seconds, not \"" + args + "\"";
    waitFrames_ = std::lround(seconds / App::kStep);
    return std::nullopt;
  }
  if (command == "tap")
    return args.empty() ? std::optional<std::string>("tap needs an object") : Tap(args);
  if (command == "type") {
    if (!engine::ui::InputField::Focused()) return "no input field has the focus: tap one first";
    app_.platform().Inject(engine::platform::InputEvent::Typed(args));
    app_.Frame();
    return std::nullopt;
  }
  if (command == "expect") return Expect(args);
  if (command == "expect-text") return ExpectText(args);
  if (command == "screenshot") {
    if (args.empty()) return "screenshot needs a file";
    if (!app_.Screenshot(args)) return "cannot write the screenshot " + args;
    std::printf("screenshot: %s\n", args.c_str());
    return std::nullopt;
  }
  if (command == "quit") {
    ended_ = true;
    return std::nullopt;
  }
  return "unknown command \"" + command +
         "\" (wait, tap, type, expect, expect-text, screenshot, quit)";
}

GameObject* ScriptDriver::FindShown(const std::string& target, std::string& why) {
  auto shown = app_.engine().FindAll(target, false);
  if (shown.size() == 1) return shown.front();
  if (shown.size() > 1) {
    why = "\"" + target + "\" is ambiguous: " + Paths(shown);
    return nullptr;
  }
  auto all = app_.engine().FindAll(target, true);
  why = all.empty() ? "no object is named \"" + target + "\""
                    : "\"" + target + "\" is hidden (" + Paths(all) + ")";
  return nullptr;
}

std::optional<std::string> ScriptDriver::Tap(const std::string& target) {
  std::string why;
  GameObject* g = FindShown(target, why);
  if (!g) return "cannot tap: " + why;
  auto point = engine::ui::TapPoint(app_.engine(), *g, why);
  if (!point) return "cannot tap: " + why;
  app_.platform().Inject(engine::platform::InputEvent::Down(*point));
  app_.platform().Inject(engine::platform::InputEvent::Up(*point));
  app_.Frame();
  return std::nullopt;
}

std::optional<std::string> ScriptDriver::Expect(const std::string& args) {
  // The state is the last word; the name before it may hold spaces.
  size_t sp = args.find_last_of(" \t");
  std::string target = sp == std::string::npos ? std::string() : Trim(args.substr(0, sp));
  std::string state = sp == std::string::npos ? args : args.substr(sp + 1);
  if (target.empty() || (state != "shown" && state != "hidden"))
    return "expect needs an object and \"shown\" or \"hidden\"";
  if (state == "shown") {
    std::string why;
    if (!FindShown(target, why)) return "expected \"" + target + "\" shown: " + why;
    return std::nullopt;
  }
  auto shown = app_.engine().FindAll(target, false);
  if (!shown.empty())
    return "expected \"" + target + "\" hidden, but it is shown (" + Paths(shown) + ")";
  if (app_.engine().FindAll(target, true).empty())
    return "expected \"" + target + "\" hidden, but no object has that name";
  return std::nullopt;
}

std::optional<std::string> ScriptDriver::ExpectText(const std::string& args) {
  auto [target, text] = Split(args);
  if (target.empty()) return "expect-text needs an object and a text";
  auto found = app_.engine().FindAll(target, true);
  if (found.empty()) return "no object is named \"" + target + "\"";
  if (found.size() > 1) return "\"" + target + "\" is ambiguous: " + Paths(found);
  auto shownText = ShownText(*found.front());
  if (!shownText) return found.front()->Path() + " shows no text";
  if (*shownText != text)
    return "expected " + found.front()->Path() + " to read \"" + text + "\", it reads \"" +
           *shownText + "\"";
  return std::nullopt;
}

}  // namespace app
