/*
 * Plays a script against the running game and ends with an exit code. Start reads and parses the
 * text and resets the state; Advance then takes one command, or one frame of a wait, per call, so
 * that a main loop can run between them. Commands go to Execute, which finds objects by name,
 * turns them into points on the canvas and injects input events, playing frames so that the game
 * takes them in. An error travels up as text, and End prints it with the script's name and line.
 * Execute can also be called on its own, without a script.
 */
#include "app/script_driver.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "app/app.h"
#include "engine/platform/input.h"
#include "engine/storage/preferences.h"
#include "engine/storage/queued_writes.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect.h"
#include "engine/ui/recycled_grid.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "services/settings.h"

namespace app {
namespace {
using engine::GameObject;
using engine::Vec2;
using engine::platform::InputEvent;

std::string Paths(const std::vector<GameObject*>& objects) {
  std::string out;
  for (GameObject* g : objects) out += (out.empty() ? "" : ", ") + g->Path();
  return out;
}

// The text an object shows: its label, its input field, or its first label below it.
std::optional<std::string> ShownText(GameObject& g) {
  // The object's own label goes before its field, and both before the labels of its children, so
  // an input field gives what was typed and not the text of a label inside it.
  if (auto* t = g.GetComponent<engine::ui::Text>()) return t->text;
  if (auto* f = g.GetComponent<engine::ui::InputField>()) return f->text();
  auto below = g.GetComponentsInChildren<engine::ui::Text>(true);
  if (!below.empty()) return below.front()->text;
  return std::nullopt;
}

using engine::ui::CanvasBox;
using engine::ui::EnclosingScrollView;

// Whether the object takes taps or drags: a widget that handles the pointer.
bool Handles(const GameObject& g) {
  for (size_t i = 0; i < g.componentCount(); ++i) {
    engine::Component* c = g.component(i);
    auto* h = c ? engine::ui::AsHandler(c) : nullptr;
    if (h && c->isActiveAndEnabled() && (h->HandlesPress() || h->HandlesDrag())) return true;
  }
  return false;
}

std::string Format(Vec2 v) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "(%.0f, %.0f)", v.x, v.y);
  return buffer;
}
}  // namespace

// Plays the script to its end in one call. If Start fails, code_ already holds the reason's exit
// code.
int ScriptDriver::Run(const std::filesystem::path& file) {
  if (Start(file))
    while (Advance()) {
    }
  return code_;
}

int ScriptDriver::Run(std::istream& in, const std::string& name) {
  if (Start(in, name))
    while (Advance()) {
    }
  return code_;
}

bool ScriptDriver::Start(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) {
    // Code 2 tells an unreadable file from a script that fails, which ends with 1.
    End(2, file.string() + ": cannot read the script");
    return false;
  }
  return Start(in, file.string());
}

bool ScriptDriver::Start(std::istream& in, const std::string& name) {
  std::stringstream text;
  text << in.rdbuf();
  name_ = name;
  // A script may answer the grown-up check through services.json.
  services::Settings().scriptPlaying = true;
  // The whole text is parsed before the first command is played, so a mistake on the last line
  // stops the script before it has touched the game.
  script_ = ParseScript(text.str());
  next_ = 0;
  waitFrames_ = 0;
  quit_ = false;
  ended_ = false;
  code_ = 0;
  error_.clear();
  if (script_.errorLine) {
    End(1, name + ":" + std::to_string(script_.errorLine) + ": " + script_.error);
    return false;
  }
  return true;
}

// Returns true while there is more to do. A wait of 0.5 s takes 31 calls: one reads the command
// and sets 30 frames, and the next 30 play one each. Reading a wait plays no frame by itself.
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
  // The quit command only sets quit_, so the script ends here, on the next call, with code 0 and
  // the commands after it unplayed.
  if (quit_ || next_ >= script_.commands.size()) {
    End(0);
    return false;
  }
  const auto& [line, command] = script_.commands[next_++];
  // A wait read after the game has quit goes to Execute like the other commands, and fails there
  // with the message that the game has quit.
  std::optional<std::string> error;
  if (command.kind == ScriptCommand::Kind::Wait && !app_.quitting())
    waitFrames_ = std::lround(command.seconds / App::kStep);  // played by the next Advances
  else
    error = Execute(command);
  if (error) End(1, name_ + ":" + std::to_string(line) + ": " + *error);
  return !ended_;
}

// An empty message means success and prints nothing. The first call settles the result, since
// Advance does nothing more once ended_ is set.
void ScriptDriver::End(int code, const std::string& message) {
  ended_ = true;
  code_ = code;
  error_ = message;
  if (message.empty()) return;
  std::fflush(stdout);  // what the script printed comes first
  std::fprintf(stderr, "%s\n", message.c_str());
}

// Returns nothing on success and the reason on failure. The caller adds the script's name and
// line.
std::optional<std::string> ScriptDriver::Execute(const ScriptCommand& c) {
  using Kind = ScriptCommand::Kind;
  // Handled before the check below, so that a script may still end with quit when the game has
  // already quit by itself.
  if (c.kind == Kind::Quit) {
    quit_ = true;
    return std::nullopt;
  }
  if (app_.quitting()) return "the game has quit; cannot go on";
  switch (c.kind) {
    case Kind::Wait:
      // Plays all the frames of the wait within this call, for callers that use Execute directly.
      // Advance spreads a script's waits over its own calls instead.
      Frames(std::lround(c.seconds / App::kStep));
      return std::nullopt;
    case Kind::Tap:
      return Tap(c.target);
    case Kind::Drag:
      return Drag(c);
    case Kind::Type:
      // Typed text carries no target, so without a focused field the command fails instead of
      // seeming to work.
      if (!engine::ui::InputField::Focused()) return "no input field has the focus: tap one first";
      app_.platform().Inject(InputEvent::Typed(c.text));
      app_.Frame();
      return std::nullopt;
    case Kind::Key:
    case Kind::Pad:
      // Through the device's own events, as a keyboard or a gamepad gives them.
      if (c.kind == Kind::Key ? !app_.platform().PressKey(c.text)
                              : !app_.platform().PressPadButton(c.text))
        return "there is no " + std::string(c.kind == Kind::Key ? "key" : "button") + " " + c.text;
      app_.Frame();
      return std::nullopt;
    case Kind::Expect:
      // The checks, the list and the screenshot first wait for work done beside the frames, so
      // that their result does not hang on how fast the disk or the decoding is.
      TakeInWritesAndDecodes();
      return Expect(c);
    case Kind::ExpectText:
      TakeInWritesAndDecodes();
      return ExpectText(c);
    case Kind::List:
      TakeInWritesAndDecodes();
      return List(c.target);
    case Kind::Screenshot: {
      TakeInWritesAndDecodes();
      std::filesystem::path file = c.text;
      // With a shots folder of "out", "menu.png" goes to out/menu.png; an absolute path is left as
      // it is.
      if (file.is_relative() && !shots_.empty()) file = shots_ / file;
      if (!app_.Screenshot(file)) return "cannot write the screenshot " + file.string();
      std::printf("screenshot: %s\n", file.c_str());
      return std::nullopt;
    }
    case Kind::Quit:
      break;
  }
  return std::nullopt;
}

void ScriptDriver::Frames(long count) {
  // Stops early when the game quits, so fewer frames than asked for may be played, possibly none.
  for (long i = 0; i < count && !app_.quitting(); ++i) app_.Frame();
}

void ScriptDriver::TakeInWritesAndDecodes() {
  engine::storage::QueuedWrites& pictures = engine::storage::PictureWrites();
  if (pictures.Busy() || engine::storage::Preferences::SharedWritesBusy()) {
    // Both are waited for even if just one is busy, and the frame after them lets the game react
    // to writes that have finished.
    pictures.Wait();
    engine::storage::Preferences::WaitForSharedWrites();
    Frames(1);
  }
  // The photographs being decoded beside the frames (the album's), taken in.
  if (app_.platform().graphics().WaitBesideFrame()) Frames(1);
}

// Gives the one shown object with this name, or null with the reason in why. It may scroll a long
// list on the way, so a look-up can change what is on the screen.
GameObject* ScriptDriver::FindShown(const std::string& target, std::string& why) {
  auto shown = app_.engine().FindAll(target, false);
  // An entry of a long list is built only once it is scrolled to.
  if (shown.empty() && engine::ui::RevealByName(app_.engine(), target))
    shown = app_.engine().FindAll(target, false);
  if (shown.size() == 1) return shown.front();
  // Two shown objects of one name are an error and not a choice: the message lists their paths, so
  // that the script can name the one it means.
  if (shown.size() > 1) {
    why = "\"" + target + "\" is ambiguous: " + Paths(shown);
    return nullptr;
  }
  // Searched again with hidden objects included, to tell a name that is hidden now from one that
  // is not there at all.
  auto all = app_.engine().FindAll(target, true);
  if (all.empty()) {
    const engine::Scene* scene = app_.engine().activeScene();
    why = "\"" + target + "\" does not exist yet (scene \"" +
          (scene ? scene->name : std::string()) + "\")";
  } else {
    why = "\"" + target + "\" is hidden (" + Paths(all) + ")";
  }
  return nullptr;
}

// Gives the point at which a press reaches the object, scrolling its list first if its centre is
// out of view. The scrolling plays frames, so the point is worked out after it.
std::optional<Vec2> ScriptDriver::PressPoint(const std::string& command, GameObject& object,
                                             std::string& why) {
  if (engine::ui::ScrollView* view = EnclosingScrollView(object);
      view && object.activeInHierarchy()) {
    GameObject& viewObject = view->gameObject();
    engine::ui::ClipBox box = CanvasBox(viewObject);
    Vec2 centre = engine::ui::WorldCenter(object);
    if (!box.Contains(centre)) {
      // Drag the list as a finger would, from the viewport's middle, until
      // the object's centre is the viewport's.
      Vec2 middle = engine::ui::WorldCenter(viewObject);
      // Axes the view does not scroll stay at 0. In a vertical list with its middle at (0, 0) and
      // the object at (40, -500), the drag goes by (0, 500).
      Vec2 delta{view->horizontal ? middle.x - centre.x : 0,
                 view->vertical ? middle.y - centre.y : 0};
      engine::ui::Graphic* hit = engine::ui::HitTest(app_.engine(), middle);
      // The finger goes down in the middle of the view, so what it meets there must belong to the
      // view. A panel lying over it would take the drag instead.
      if (!hit ||
          (&hit->gameObject() != &viewObject && !hit->gameObject().IsDescendantOf(viewObject))) {
        why = object.Path() + " lies outside " + viewObject.Path() + ", which cannot be dragged" +
              (hit ? " (covered by " + hit->gameObject().Path() + ")" : "");
        return std::nullopt;
      }
      PointerDrag(middle, delta, 0.3);
      std::printf("%s %s: scrolled %s by %s to bring it into view\n", command.c_str(),
                  object.Path().c_str(), viewObject.Path().c_str(), Format(delta).c_str());
      // The list may stop at its end or not move the whole way. It is enough that the object's
      // centre is now inside the box, in the middle or not.
      if (!box.Contains(engine::ui::WorldCenter(object))) {
        why = object.Path() + " stays outside " + viewObject.Path() + " after scrolling";
        return std::nullopt;
      }
    }
  }
  return engine::ui::TapPoint(app_.engine(), object, why);
}

// Press, moves and release get frames of their own, so that the game sees a finger travelling. A
// drag of 0.3 s has 18 moves and plays 20 frames in all.
void ScriptDriver::PointerDrag(Vec2 from, Vec2 delta, double seconds) {
  // At least one move, so that a drag of no length in time still arrives at its end and does not
  // divide by zero below.
  long steps = std::max(1L, std::lround(seconds / App::kStep));
  auto& platform = app_.platform();
  platform.Inject(InputEvent::Down(from));
  app_.Frame();
  for (long i = 1; i <= steps; ++i) {
    // Runs up to exactly 1, so the last move is already at the point where the finger is lifted.
    float t = static_cast<float>(i) / static_cast<float>(steps);
    platform.Inject(InputEvent::Move({from.x + delta.x * t, from.y + delta.y * t}));
    app_.Frame();
  }
  platform.Inject(InputEvent::Up(from + delta));
  app_.Frame();
}

std::optional<std::string> ScriptDriver::Tap(const std::string& target) {
  std::string why;
  GameObject* g = FindShown(target, why);
  if (!g) return "cannot tap: " + why;
  auto point = PressPoint("tap", *g, why);
  if (!point) return "cannot tap: " + why;
  // A child may tap a button that is switched off too; the log says why nothing happens.
  if (auto* button = g->GetComponent<engine::ui::Button>(); button && !button->enabled())
    std::printf("tap %s: the button is switched off; the tap does nothing\n", g->Path().c_str());
  // Down and up are both injected before the one frame that plays them.
  app_.platform().Inject(InputEvent::Down(*point));
  app_.platform().Inject(InputEvent::Up(*point));
  app_.Frame();
  return std::nullopt;
}

std::optional<std::string> ScriptDriver::Drag(const ScriptCommand& c) {
  std::string why;
  GameObject* g = FindShown(c.target, why);
  if (!g) return "cannot drag: " + why;
  auto point = PressPoint("drag", *g, why);
  if (!point) return "cannot drag: " + why;
  // The distance is counted from the press point, which may have moved if the list was scrolled to
  // reach the object.
  PointerDrag(*point, {c.dx, c.dy}, c.seconds);
  return std::nullopt;
}

// Expecting something shown needs exactly one shown object of that name. Expecting it hidden needs
// none shown and at least one that exists.
std::optional<std::string> ScriptDriver::Expect(const ScriptCommand& c) {
  if (c.shown) {
    std::string why;
    GameObject* g = FindShown(c.target, why);
    if (!g) return "expected \"" + c.target + "\" shown: " + why;
    // Compares the objects themselves: a ring round a child or a parent of the target does not
    // count.
    if (c.focused && app_.ui().focusRing().focused() != g) {
      GameObject* ring = app_.ui().focusRing().focused();
      return "expected " + g->Path() + " in the focus ring, " +
             (ring ? "it is round " + ring->Path() : std::string("it shows nowhere"));
    }
    return std::nullopt;
  }
  auto shown = app_.engine().FindAll(c.target, false);
  if (!shown.empty())
    return "expected \"" + c.target + "\" hidden, but it is shown (" + Paths(shown) + ")";
  // Without this check a misspelt name would pass as hidden.
  if (app_.engine().FindAll(c.target, true).empty())
    return "expected \"" + c.target + "\" hidden, but no object has that name";
  return std::nullopt;
}

// Hidden objects are searched as well, so a text can be checked before it is on the screen. The
// same goes for ambiguity: a hidden object of the same name makes the check fail.
std::optional<std::string> ScriptDriver::ExpectText(const ScriptCommand& c) {
  auto found = app_.engine().FindAll(c.target, true);
  if (found.empty() && engine::ui::RevealByName(app_.engine(), c.target))
    found = app_.engine().FindAll(c.target, true);
  if (found.empty()) return "no object is named \"" + c.target + "\"";
  if (found.size() > 1) return "\"" + c.target + "\" is ambiguous: " + Paths(found);
  auto shownText = ShownText(*found.front());
  if (!shownText) return found.front()->Path() + " shows no text";
  // The whole text must match, capitals and spaces included.
  if (*shownText != c.text)
    return "expected " + found.front()->Path() + " to read \"" + c.text + "\", it reads \"" +
           *shownText + "\"";
  return std::nullopt;
}

// Prints the active objects that take taps or drags, with the point a tap would use or the reason
// there is none. An object that cannot be tapped is still listed and does not fail the command.
std::optional<std::string> ScriptDriver::List(const std::string& target) {
  std::vector<GameObject*> roots;
  if (target.empty()) {
    // There may be no scene root; the persistent root is listed in either case.
    if (GameObject* scene = app_.engine().sceneRoot()) roots.push_back(scene);
    roots.push_back(&app_.engine().persistentRoot());
  } else {
    std::string why;
    GameObject* g = FindShown(target, why);
    if (!g) return "cannot list: " + why;
    roots.push_back(g);
  }
  std::printf("list %s:\n", target.empty() ? "(the whole screen)" : target.c_str());
  for (GameObject* root : roots)
    root->Walk([&](GameObject& g) {
      if (!g.activeInHierarchy() || !Handles(g)) return;
      std::string note;
      if (&g == app_.ui().focusRing().focused()) note = "  (in the focus ring)";
      engine::ui::ScrollView* view = EnclosingScrollView(g);
      // Tested before TapPoint, because an object scrolled out of view can still be tapped by a
      // script: PressPoint scrolls to it first.
      if (view && !CanvasBox(view->gameObject()).Contains(engine::ui::WorldCenter(g)))
        note += "  (outside its scroll view: a tap scrolls to it)";
      else if (std::string why; auto point = engine::ui::TapPoint(app_.engine(), g, why))
        note += "  at " + Format(*point);
      else
        note += "  (" + why + ")";
      std::printf("  %s%s\n", g.Path().c_str(), note.c_str());
    });
  return std::nullopt;
}

}  // namespace app
