/*
 * Plays the game at random by looking at the live object tree, choosing something in it and
 * sending input for it. Taps go straight to the platform as events; drags, typing, keys and waits
 * are built as script commands and given to the driver, which plays their frames before it
 * returns. One seeded generator makes the choices, so the order and number of draws decide how a
 * run unfolds. An action that cannot be done turns into a wait, which keeps the count of actions
 * moving.
 */
#include "app/monkey.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <optional>
#include <vector>

#include "app/app.h"
#include "engine/platform/graphics.h"
#include "engine/platform/input.h"
#include "engine/ui/graphic.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/input_field.h"
#include "engine/ui/ui_system.h"

namespace app {
namespace {

using engine::GameObject;

// Taps that would end the run early.
bool EndsTheGame(const GameObject& g) {
  // Matched by the names of the button and its parent: renaming either in the scene would let the
  // monkey quit and cut its run short.
  const GameObject* parent = g.parent();
  return g.name() == "ConfirmButton" && parent && parent->name() == "ExitPanel";
}

bool TakesPointer(const GameObject& g, bool drag) {
  for (size_t i = 0; i < g.componentCount(); ++i) {
    engine::Component* c = g.component(i);
    // A component slot can be null, and a component that is no pointer handler gives null here;
    // both are passed over.
    auto* h = c ? engine::ui::AsHandler(c) : nullptr;
    if (h && c->isActiveAndEnabled() && (drag ? h->HandlesDrag() : h->HandlesPress())) return true;
  }
  return false;
}

// Every shown object a press at its centre would reach, taking taps or drags.
std::vector<GameObject*> Reachable(engine::Engine& engine, bool drag) {
  std::vector<GameObject*> out;
  std::vector<GameObject*> roots;
  if (GameObject* scene = engine.sceneRoot()) roots.push_back(scene);
  roots.push_back(&engine.persistentRoot());
  for (GameObject* root : roots)
    root->Walk([&](GameObject& g) {
      if (!g.activeInHierarchy() || !TakesPointer(g, drag) || EndsTheGame(g)) return;
      std::string why;
      // TapPoint gives no point when the object cannot be pressed. The reason it writes is not
      // needed here.
      if (engine::ui::TapPoint(engine, g, why)) out.push_back(&g);
    });
  return out;
}

// Names with spaces, digits and letters outside ASCII, of different lengths, to try the input
// fields with.
constexpr const char* kWords[] = {"Mia", "Zoé 7", "a", "ÄÖÜ", "long name for a doll", "", "12"};

}  // namespace

long ResidentMemoryKb() {
  std::ifstream statm("/proc/self/statm");
  long size = 0, resident = 0;
  if (!(statm >> size >> resident)) return 0;
  // statm counts in pages: with pages of 4096 bytes, 2500 resident pages make 2500 * 4 = 10000 kB.
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

Monkey::Monkey(App& app, uint32_t seed) : app_(app), driver_(app), random_(seed) {}

MonkeyReport Monkey::Play(long actions, long reportEvery) {
  report_ = {};
  report_.residentStartKb = report_.residentPeakKb = ResidentMemoryKb();
  std::uniform_int_distribution<int> choice(0, 99);
  for (long n = 0; n < actions && !app_.quitting(); ++n) {
    if (const engine::Scene* scene = app_.engine().activeScene())
      report_.scenes.insert(scene->name);
    // Out of 100 rolls on average 60 tap, 15 drag, 5 type, 10 press a key or button and 10 wait. A
    // roll of 77 types, for example, and becomes a wait when no field has the focus.
    int roll = choice(random_);
    bool done = roll < 60   ? TapSomething()
                : roll < 75 ? DragSomething()
                : roll < 80 ? TypeSomething()
                : roll < 90 ? PressSomething()
                            : false;
    if (!done) Wait();
    // Counted whether the choice worked or became a wait, so a full run ends with exactly the
    // number asked for. The quit check of the loop is what can leave it short.
    ++report_.actions;
    report_.residentPeakKb = std::max(report_.residentPeakKb, ResidentMemoryKb());
    if (reportEvery > 0 && report_.actions % reportEvery == 0)
      std::printf("monkey: %ld actions, in \"%s\", resident memory %.1f MB\n", report_.actions,
                  app_.engine().activeScene() ? app_.engine().activeScene()->name.c_str() : "",
                  ResidentMemoryKb() / 1024.0);
  }
  report_.residentEndKb = ResidentMemoryKb();
  return report_;
}

bool Monkey::TapSomething() {
  std::optional<engine::Vec2> point;
  if (std::uniform_int_distribution<int>(0, 9)(random_) == 0) {
    // Now and then anywhere at all, as a child taps beside the buttons.
    using engine::platform::kCanvasHeight, engine::platform::kCanvasWidth;
    // Canvas coordinates have their origin in the middle, so each axis runs from minus half to
    // plus half of its size.
    point = engine::Vec2{
        std::uniform_real_distribution<float>(-kCanvasWidth / 2.f, kCanvasWidth / 2.f)(random_),
        std::uniform_real_distribution<float>(-kCanvasHeight / 2.f, kCanvasHeight / 2.f)(random_)};
  } else {
    auto candidates = Reachable(app_.engine(), false);
    if (candidates.empty()) return false;
    std::string why;
    point = engine::ui::TapPoint(app_.engine(), *Pick(candidates), why);
  }
  if (!point) return false;
  // What lies under the point may be a child of the quit button, such as its label, so the parents
  // are checked too. This also covers the blind taps, which did not go through Reachable.
  if (engine::ui::Graphic* hit = engine::ui::HitTest(app_.engine(), *point))
    for (const GameObject* g = &hit->gameObject(); g; g = g->parent())
      if (EndsTheGame(*g)) return false;
  app_.platform().Inject(engine::platform::InputEvent::Down(*point));
  app_.platform().Inject(engine::platform::InputEvent::Up(*point));
  app_.Frame();
  ++report_.taps;
  return true;
}

bool Monkey::DragSomething() {
  auto candidates = Reachable(app_.engine(), true);
  if (candidates.empty()) return false;
  GameObject* target =
      candidates[std::uniform_int_distribution<size_t>(0, candidates.size() - 1)(random_)];
  std::uniform_real_distribution<float> distance(-600, 600);
  ScriptCommand drag;
  drag.kind = ScriptCommand::Kind::Drag;
  // The driver looks the object up again by this path. If the path fits more than one shown
  // object, or the object cannot be pressed, the drag fails and the monkey waits instead.
  drag.target = target->Path();
  drag.dx = distance(random_);
  drag.dy = distance(random_);
  drag.seconds = std::uniform_real_distribution<double>(0.05, 0.6)(random_);
  // Execute returns a message on failure and nothing on success, so a value here means the action
  // was not done.
  if (driver_.Execute(drag)) return false;
  ++report_.drags;
  return true;
}

bool Monkey::TypeSomething() {
  if (!engine::ui::InputField::Focused()) return false;
  ScriptCommand type;
  type.kind = ScriptCommand::Kind::Type;
  type.text = kWords[std::uniform_int_distribution<size_t>(0, std::size(kWords) - 1)(random_)];
  if (driver_.Execute(type)) return false;
  ++report_.typed;
  return true;
}

bool Monkey::PressSomething() {
  using engine::platform::kKeyNames, engine::platform::kPadButtonNames;
  ScriptCommand press;
  const bool pad = std::uniform_int_distribution<int>(0, 1)(random_) == 1;
  press.kind = pad ? ScriptCommand::Kind::Pad : ScriptCommand::Kind::Key;
  press.text =
      pad ? kPadButtonNames[std::uniform_int_distribution<size_t>(
                0, std::size(kPadButtonNames) - 1)(random_)]
          : kKeyNames[std::uniform_int_distribution<size_t>(0, std::size(kKeyNames) - 1)(random_)];
  // Never a key that would tap the button that quits.
  const bool taps =
      press.text == "Return" || press.text == "Enter" || press.text == "Space" || press.text == "A";
  // These keys may press whatever the focus ring is round, so they are held back while it is round
  // the quit button. Other keys go through even then.
  if (GameObject* ring = app_.ui().focusRing().focused(); taps && ring && EndsTheGame(*ring))
    return false;
  if (driver_.Execute(press)) return false;
  ++report_.keys;
  return true;
}

GameObject* Monkey::Pick(const std::vector<GameObject*>& objects) {
  return objects[std::uniform_int_distribution<size_t>(0, objects.size() - 1)(random_)];
}

void Monkey::Wait() {
  ScriptCommand wait;
  wait.kind = ScriptCommand::Kind::Wait;
  wait.seconds = std::uniform_real_distribution<double>(0.05, 2.5)(random_);
  driver_.Execute(wait);
  ++report_.waits;
}

}  // namespace app
