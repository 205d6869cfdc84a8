#pragma once
// The dice: a random look from the unlocked items, put on by the same taps a
// player would make.
#include <vector>

#include "engine/core/random.h"
#include "game/state/dress_up_selected_item.h"

namespace game {

class DressUp;

struct DicePick {
  DressUpSelectedItem category;
  int index;
  int colour = -1;  // the palette colour rolled for it (0..11), -1 for the one it had
  friend bool operator==(const DicePick&, const DicePick&) = default;
};

// Returns the doll to the bare look of a reset, then equips, as taps on the
// item buttons do: a skin tone, eyes, a mouth and hair always; a frock, or a
// shirt with trousers (a frock that keeps trousers gets some too); each other
// category by the toss of a coin. Only unlocked items are drawn; a category
// without one is left out. Then each item that takes colours may roll a
// palette colour (drawn after every item, so that the items come as before).
// The category the player had open stays open.
// Returns the picks in the order they were equipped.
std::vector<DicePick> RollDice(DressUp& dress, engine::Random& random);

}  // namespace game
