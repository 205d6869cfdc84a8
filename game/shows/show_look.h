#pragma once
// A worn look as the show's judges see it: each item's tags from the
// catalogue, and the family of the colour it is worn in.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "game/content/catalogue.h"
#include "game/shows/judges.h"

namespace game {

// The family of a colour ("red" ... "pink" on the judges' wheel, or one of
// the neutrals "white", "grey", "black", "brown"), by its hue, saturation and
// value.
std::string ColourFamily(const engine::Color& colour);

// The family of the colour an item is worn in: its palette colour when one
// is chosen, else its art's own main colour; empty for an item with no
// colours to judge (skin, the face, rooms).
std::string WornFamily(const Catalogue& catalogue, const WornItem& item);

// The judges' view of a look; items outside the catalogue are left out.
std::vector<ShowItem> ShowItemsOf(const Catalogue& catalogue, const std::vector<WornItem>& worn);

}  // namespace game
