#pragma once
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "game/dressup/doll.h"
#include "game/state/character_elements.h"

namespace game {

// The three ways a saved outfit is drawn: an archive entry's first drawing
// (only what is worn is put on), a redraw on demand (what is not worn is
// taken off), and opening it on the gameplay doll for editing (like a
// redraw, and what is worn is copied into the record being edited).
enum class OutfitVariant { Creation, Redraw, Editing };

// Draws the categories of `record` onto a doll, skin to background. A saved
// index outside its category's pictures (an older or hand-edited save) leaves
// that category out, with a log line. With `copyInto`, every category drawn
// as worn has its index and worn flag copied there.
void DrawOutfit(CharacterElements& record, const DollSlots& doll, const ItemSprites& sprites,
                const std::vector<engine::Ref<engine::ui::Image>>& bodyParts, OutfitVariant variant,
                CharacterElements* copyInto = nullptr);

}  // namespace game
