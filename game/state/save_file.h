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

// The save file's text: the public fields of SaveData in field order,
// pretty-printed with four spaces, exactly as nlohmann's dump(4) lays it out.
// A save writes two such texts that share the lock lists and the characters
// (the digest record's and the live one), so that part is made once:
// SharedSectionsText gives it, and SaveDataText takes the scalar fields from
// `data` and splices the sections in.
std::string SharedSectionsText(const SaveData& data);
std::string SaveDataText(const SaveData& data, const std::string& sharedSections);
std::string SaveDataText(const SaveData& data);
// The same texts laid out into `out` in place of what it held, so that a
// writer that keeps its buffers makes no large allocation per save.
void SharedSectionsTextInto(const SaveData& data, std::string& out);
void SaveDataTextInto(const SaveData& data, const std::string& sharedSections, std::string& out);

}  // namespace game
