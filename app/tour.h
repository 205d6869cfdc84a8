#pragma once
#include <string>

#include "app/options.h"

namespace app {

// Whether the options ask for nothing to play: headless, with no script,
// --frames or --monkey (a newcomer's first run without a display).
bool PlaysTheTour(const Options& options);

// Sets the options up for the game's tour (a short play: the consent
// answered, a look dressed, a contest to its reward) in a fresh data folder
// of its own, the folder "tour" in the data folder, which then also holds
// its screenshots (dressed.png, reward.png). False, with the reason, when
// the folder cannot be made.
bool SetUpTour(Options& options, std::string& error);

}  // namespace app
