/*
 * Keeps the doll's motion switch as an int preference; a missing entry, or any value but 0, means
 * on.
 */
#include "game/state/doll_motion.h"

#include "engine/storage/preferences.h"
#include "game/state/pref_keys.h"

namespace game {

bool DollMotionOn() {
  return engine::storage::Preferences::Shared().GetInt(PrefKeys::DollMotion, 1) != 0;
}

void SetDollMotionOn(bool on) {
  engine::storage::Preferences::Shared().SetInt(PrefKeys::DollMotion, on ? 1 : 0);
}

}  // namespace game
