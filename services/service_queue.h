#pragma once
#include <functional>

namespace services {

// The outside services answer on the game's main thread, never inside the call
// that asked them: what they post here runs at the start of a later frame
// (before the components' frame step), timed in real seconds since services
// do not follow the game's time scale. The queue belongs to the running
// engine and is dropped with it.
class ServiceQueue {
 public:
  // Runs fn during the next frame.
  static void Post(std::function<void()> fn);
  // Runs fn in the first frame at least `seconds` of real time from now (and
  // never in the current frame).
  static void PostAfter(float seconds, std::function<void()> fn);
  // Real seconds since the queue started (the clock the services use).
  static double Now();
};

}  // namespace services
