#pragma once
#include <optional>
#include <string>

#include "services/settings.h"

namespace game {

// The one cap over the full-screen adverts the game starts by itself
// (interstitials and app-open adverts; the rewarded ones, which a child
// chooses, are never capped): none in the first minutes of a run, then at
// most one per period of play. Play is counted in real seconds while the
// game is in the foreground; its figures come from services.json ("cap").
class FullScreenCap {
 public:
  using Figures = services::CapSettings;

  FullScreenCap() = default;
  explicit FullScreenCap(Figures figures) : figures_(figures) {}

  // Real seconds have passed; they count while in the foreground.
  void Elapse(double seconds);
  // The app went to the background or came back, at `now` on the wall
  // clock (seconds).
  void SetForeground(bool foreground, double now);
  // Why a full-screen advert may not start now, or nothing when it may.
  std::optional<std::string> Refusal() const;
  // The same for an app-open advert on a return from the background.
  std::optional<std::string> AppOpenRefusal() const;
  // A full-screen advert has started: the next waits a whole period.
  void Shown();

  double played() const { return played_; }
  const Figures& figures() const { return figures_; }

 private:
  Figures figures_;
  double played_ = 0;
  std::optional<double> lastShown_;
  bool foreground_ = true;
  double wentAwayAt_ = 0;
  double lastAway_ = 0;  // how long the last stay in the background lasted
};

}  // namespace game
