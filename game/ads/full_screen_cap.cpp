/*
 * Decides whether a full-screen advert may start, measuring its waits in foreground play and the
 * background stay by the wall clock.
 */
#include "game/ads/full_screen_cap.h"

namespace game {
namespace {
std::string Seconds(double s) {
  return std::to_string(static_cast<long>(s)) + " s";
}
}  // namespace

void FullScreenCap::Elapse(double seconds) {
  if (foreground_ && seconds > 0) played_ += seconds;
}

// Repeated reports of the same state are ignored, so wentAwayAt_ keeps the first moment: away at
// 100, back at 145 gives lastAway_ 45.
void FullScreenCap::SetForeground(bool foreground, double now) {
  if (foreground == foreground_) return;
  foreground_ = foreground;
  if (!foreground)
    wentAwayAt_ = now;
  else
    lastAway_ = now - wentAwayAt_;
}

std::optional<std::string> FullScreenCap::Refusal() const {
  if (played_ < figures_.firstAfter)
    return "none in the first " + Seconds(figures_.firstAfter) + " of play (played " +
           Seconds(played_) + ")";
  // Strictly less: with a period of 180, 179 seconds since the last advert refuses and 180 allows.
  if (lastShown_ && played_ - *lastShown_ < figures_.every)
    return "one per " + Seconds(figures_.every) + " of play (the last " +
           Seconds(played_ - *lastShown_) + " ago)";
  return std::nullopt;
}

std::optional<std::string> FullScreenCap::AppOpenRefusal() const {
  if (lastAway_ < figures_.awayAtLeast)
    return "away " + Seconds(lastAway_) + ", less than " + Seconds(figures_.awayAtLeast);
  return Refusal();
}

void FullScreenCap::Shown() {
  lastShown_ = played_;
}

}  // namespace game
