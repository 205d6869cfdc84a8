#pragma once
#include "engine/core/game_object.h"
#include "game/dressup/dress_up.h"

namespace scenes {

// The dice, undo and redo buttons ("DiceButton", "UndoButton", "RedoButton")
// on the gameplay screen's button bar, and the doll's history ("DollHistory")
// under the controllers. Undo and redo look faded while there is nothing to
// take back or bring again.
void BuildDiceAndUndo(engine::GameObject& buttons, engine::GameObject& controllers,
                      game::DressUp& dress);

}  // namespace scenes
