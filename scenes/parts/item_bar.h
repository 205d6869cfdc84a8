#pragma once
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

}  // namespace scenes
