#pragma once
#include <nlohmann/json.hpp>
#include <string>

#include "game/state/save_data.h"

namespace game {

// Overwrites the fields whose keys are present with a usable value; other
// fields keep their values, unknown keys are ignored. An unusable value is
// skipped alone (an entry of a list, a character of the archive), with a log
// line naming it, and the result is then false.
bool SaveDataFromJson(const nlohmann::json& json, SaveData& data);
bool CharacterFromJson(const nlohmann::json& json, CharacterElements& c);

}  // namespace game
