#pragma once
// The two rivals of a show, dressed by the game for its theme by the
// opponent's rules: her tiers of categories (eyes, mouth, hair, a frock or a
// shirt and trousers always; more from the higher tiers) and her colours,
// with items of the theme picked where the category has some.
#include <vector>

#include "engine/core/random.h"
#include "game/content/catalogue.h"
#include "game/content/themes.h"

namespace game {

enum class RivalLevel {
  easy,    // the lower tiers; half her items picked for the theme, colours at random
  harder,  // the higher tiers; every item for the theme where there is one, in one colour
};

// The tier draws of each level, from the opponent's 0..14 (upper bound left
// out): easy her first two tiers (0-4, 5-7), harder her top two (8-10, 11-14).
inline constexpr int kEasyTiers[2] = {0, 8}, kHarderTiers[2] = {8, 15};

// A rival's look, in the order she is dressed (locked items too, as the
// opponent's). Each item index lies within its category.
std::vector<WornItem> DressRival(const Catalogue& catalogue, const Theme& theme, RivalLevel level,
                                 engine::Random& random);

}  // namespace game
