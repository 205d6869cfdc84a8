#pragma once
#include <nlohmann/json.hpp>
#include <string>

#include "game/state/save_data.h"

namespace game {

// Overwrites the fields whose keys are present with a value of the right
// type; other fields keep their values, unknown keys are ignored.
void SaveDataFromJson(const nlohmann::ordered_json& json, SaveData& data);
void CharacterFromJson(const nlohmann::ordered_json& json, CharacterElements& c);

// The save file's text: the public fields of SaveData in field order,
// pretty-printed with four spaces, exactly as nlohmann's dump(4) lays it out.
// A save writes two such texts that share the lock lists and the characters
// (the digest record's and the live one), so that part is made once:
// SharedSectionsText gives it, and SaveDataText takes the scalar fields from
// `data` and splices the sections in.
std::string SharedSectionsText(const SaveData& data);
std::string SaveDataText(const SaveData& data, const std::string& sharedSections);
std::string SaveDataText(const SaveData& data);

}  // namespace game
