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
// doll as it is. With `wholeLook` the doll first wears item 1 of every other
// category (a shirt and trousers, no frock, no room), so that the item (a room
// too) is seen with all the rest worn.
scenes::BuiltDoll DressCell(engine::GameObject& parent, const game::Catalogue& catalogue,
                            const game::ItemSprites& sprites, game::DressUpSelectedItem category,
                            int i, game::ItemColour colour = {}, bool wholeLook = false);

// The doll of one cell of a pose's sheet, built in arm pose `pose` and
// dressed in `sprites` (that pose's pictures) in every category at once:
// item `column` (modulo the category's size) of each, in a frock on row 0, in
// a shirt and trousers on row 1, and in a coat over them on row 2.
scenes::BuiltDoll DressPoseCell(engine::GameObject& parent, const game::Catalogue& catalogue,
                                const game::ItemSprites& sprites, const game::DollPose& pose,
                                int row, int column);

}  // namespace contact_sheet
