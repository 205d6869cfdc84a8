#pragma once
#include <string>

#include "engine/core/game_object.h"
#include "game/content/catalogue.h"
#include "game/dressup/dress_up.h"

namespace scenes {

// The category bar ("Category_<name>" buttons) and one item scroller per
// category ("Item_<category>_<index>" buttons with their badges), wired to
// the dress-up controller; the worn items' icons in their colours
// (game::WornItemIcons). Only the skin scroller is shown at first.
void BuildItemBar(engine::GameObject& allScrollers, const game::Catalogue& catalogue,
                  game::DressUp& dressUp);

// A horizontal scroll view across the canvas at height y, with a content row
// of `count` cells; returns the row.
engine::GameObject& AddScrollRow(engine::GameObject& parent, const std::string& name, float y,
                                 float height, int count, float cell, float gap);
// The x of cell i of such a row.
float RowCellX(engine::GameObject& row, int i, float cell, float gap);

}  // namespace scenes
