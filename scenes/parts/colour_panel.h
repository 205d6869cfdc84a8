#pragma once
#include "engine/core/game_object.h"
#include "game/content/catalogue.h"
#include "game/dressup/dress_up.h"

namespace scenes {

// The colour button ("ColourButton", on `buttons`) and the panel it opens
// over the item rows ("ColourPanel"): the palette's swatches for the selected
// category's worn item ("MainRows/ItemColour0" ...) and for its accent
// ("AccentRows/AccentColour0" ...), and its close button in the colour
// button's place. Wired to the dress-up controller through a
// game::ColourChooser on `controllers`.
void BuildColourPanel(engine::GameObject& buttons, engine::GameObject& controllers,
                      const game::Catalogue& catalogue, game::DressUp& dressUp);

}  // namespace scenes
