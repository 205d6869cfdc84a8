#pragma once
#include "game/dressup/doll.h"

namespace game {

// The opponent doll's slots (it has no background slot: `bg` stays empty).
struct OpponentElements : DollSlots {};

}  // namespace game
