#include "game/state/tarvin_save_load.h"

#include <filesystem>

#include "engine/core/log.h"
#include "engine/storage/atomic_file.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/sha256.h"
#include "game/state/save_data.h"
#include "game/state/save_file.h"

namespace game {

void Tarvin_SaveLoad::OnEnable() {
  filePath = (engine::storage::DataFolder() / kFileName).string();
}

std::string Tarvin_SaveLoad::HashGenerator(const std::string& saveContent) {
  return engine::storage::Sha256Hex(saveContent);
}

void Tarvin_SaveLoad::LoadProgress() {
  SaveData* data = SaveData::Instance.get();
  if (!data) {
    engine::Log("LoadProgress: this scene has no SaveData");
    return;
  }
  if (filePath.empty()) OnEnable();  // asked before any save component was enabled
  std::error_code ec;
  if (!std::filesystem::exists(filePath, ec)) {
    SaveProgress(false);
    return;
  }
  auto text = engine::storage::ReadWholeFile(filePath);
  nlohmann::ordered_json json;
  if (text) json = nlohmann::ordered_json::parse(*text, nullptr, /*allow_exceptions=*/false);
  if (!text || !json.is_object()) {
    auto aside = engine::storage::MoveAside(filePath, "corrupt");
    engine::Log("The save file could not be read; it was moved to " + aside.string() +
                " and the game starts from the defaults");
    if (!aside.empty()) SaveProgress(false);  // never write over what we could not move
    return;
  }
  SaveDataFromJson(json, *data);
}

void Tarvin_SaveLoad::SaveProgress(bool savecharac) {
  SaveData* data = SaveData::Instance.get();
  if (!data) {
    engine::Log("SaveProgress: this scene has no SaveData");
    return;
  }
  if (filePath.empty()) OnEnable();
  data->SetData(char_loaded, savecharac);
  // The digest covers the lock lists and the characters only: the digest
  // record has every other field at its initial value. Both texts share
  // those two sections, which are laid out once.
  const std::string sections = SharedSectionsText(*data);
  const SaveData digestRecord;
  data->hashOfSaveData = HashGenerator(SaveDataText(digestRecord, sections));
  engine::storage::WriteFileAtomically(filePath, SaveDataText(*data, sections));
}

void SaveGame() {
  if (auto* saver = Tarvin_SaveLoad::Instance.get()) saver->SaveProgress(false);
}

void ReloadGame() {
  if (auto* saver = Tarvin_SaveLoad::Instance.get()) saver->LoadProgress();
}

void Tarvin_SaveLoad::DeleteProgress() {
  std::error_code ec;
  std::filesystem::remove(filePath, ec);
}

}  // namespace game
