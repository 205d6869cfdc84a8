#pragma once
#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "app/script_driver.h"

namespace app {

class App;

// What a monkey run did, and the resident memory at its start and end.
struct MonkeyReport {
  long actions = 0, taps = 0, drags = 0, typed = 0, keys = 0, waits = 0;
  std::set<std::string> scenes;  // every scene it played in
  long residentStartKb = 0, residentEndKb = 0, residentPeakKb = 0;
};

// A random player for soak runs, seeded: at each action it taps one of the
// shown objects that take taps, drags a shown scroll view or slider, types
// into the focused field, presses a key or a gamepad button, or waits, all
// through the platform's events as a child's finger, keyboard or gamepad
// would. It never confirms quitting, so that a
// run plays all its actions.
class Monkey {
 public:
  Monkey(App& app, uint32_t seed);
  // Plays `actions` actions, printing a line with the resident memory every
  // `reportEvery` of them (0: never).
  MonkeyReport Play(long actions, long reportEvery = 0);

 private:
  bool TapSomething();
  bool DragSomething();
  bool TypeSomething();
  bool PressSomething();
  void Wait();
  engine::GameObject* Pick(const std::vector<engine::GameObject*>& objects);

  App& app_;
  ScriptDriver driver_;
  std::mt19937 random_;
  MonkeyReport report_;
};

// The process's resident memory now, in kilobytes (0 where unknown).
long ResidentMemoryKb();

}  // namespace app
