#pragma once
#include <nlohmann/json.hpp>
#include <string>

#include "game/state/save_data.h"

namespace game {

// The save file's JSON: the public fields of SaveData in field order.
nlohmann::ordered_json SaveDataToJson(const SaveData& data);
// Overwrites the fields whose keys are present with a value of the right
// type; other fields keep their values, unknown keys are ignored.
void SaveDataFromJson(const nlohmann::ordered_json& json, SaveData& data);
// Pretty-printed text, as written to the file and hashed for the digest.
std::string SaveDataText(const SaveData& data);

nlohmann::ordered_json CharacterToJson(const CharacterElements& c);
void CharacterFromJson(const nlohmann::ordered_json& json, CharacterElements& c);

}  // namespace game
