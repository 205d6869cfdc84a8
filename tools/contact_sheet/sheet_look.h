#pragma once
#include "engine/core/game_object.h"
#include "game/content/catalogue.h"
#include "game/dressup/doll.h"
#include "scenes/doll.h"

namespace contact_sheet {

// The doll of one contact-sheet cell, built by the game's doll builder under
// `parent` and dressed by the game's rules: the player's starting look, then
// for trousers shirt 0 (so that the trousers show), then item i of the
// category, in `colour`. A skin tone tints the body; a background leaves the
// doll as it is.
scenes::BuiltDoll DressCell(engine::GameObject& parent, const game::Catalogue& catalogue,
                            const game::ItemSprites& sprites, game::DressUpSelectedItem category,
                            int i, game::ItemColour colour = {});

// The same, over a whole look: before item i the doll wears one item of every
// other category (kWholeLook), so that a sheet shows how the item sits among
// the others (glasses under the hair, a toy in the hand, wings behind).
scenes::BuiltDoll DressWholeLookCell(engine::GameObject& parent, const game::Catalogue& catalogue,
                                     const game::ItemSprites& sprites,
                                     game::DressUpSelectedItem category, int i);

}  // namespace contact_sheet
