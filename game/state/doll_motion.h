#pragma once

namespace game {

// The grown-ups' setting for children who dislike motion: with motion turned
// down the doll stays still (no hops, twirls, breathing or leaning) and only
// her face changes. Kept in the preferences ("DollMotion"); on until turned down.
bool DollMotionOn();
void SetDollMotionOn(bool on);

}  // namespace game
