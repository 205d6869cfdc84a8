#pragma once
#include <string_view>

#include "game/state/save_data.h"

namespace game {

// Reads the save file's text in one pass when it is laid out as the game
// writes it: one object holding every field of SaveData once, each of its
// type, and nothing else (the members in any order, a character's fields
// looked up by the order they are written in, not searched). Returns false
// for any other text and leaves `data` untouched: the general reader
// (SaveDataFromJson) then reads it, with its rules for damaged files.
bool ReadSavedLayout(std::string_view text, SaveData& data);

}  // namespace game
