#include "game/state/tarvin_save_load.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>

#include "engine/core/log.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/file_calls.h"
#include "engine/storage/sha256.h"
#include "engine/storage/store_file.h"
#include "game/state/save_data.h"
#include "game/state/save_file.h"
#include "game/state/save_reader.h"

namespace game {

void Tarvin_SaveLoad::OnEnable() {
  filePath = (engine::storage::DataFolder() / kFileName).string();
}

std::string Tarvin_SaveLoad::HashGenerator(const std::string& saveContent) {
  return engine::storage::Sha256Hex(saveContent);
}

namespace {

// The save file's disk state outlives the per-scene components: a file that
// could not be read stays protected from writes across scene loads, and the
// state last written or read in full is kept, so that a reload of a file the
// game knows is unchanged copies it instead of parsing the file again.
struct SaveDisk {
  explicit SaveDisk(const std::string& path) : store(path) {}
  engine::storage::StoreFile store;
  SaveData state;     // as on disk, while `known`
  bool known = false;
};

SaveDisk& Disk() {
  static std::unique_ptr<SaveDisk> disk;
  if (!disk || disk->store.file() != Tarvin_SaveLoad::filePath)
    disk = std::make_unique<SaveDisk>(Tarvin_SaveLoad::filePath);
  return *disk;
}

}  // namespace

void Tarvin_SaveLoad::LoadProgress() {
  SaveData* data = SaveData::Instance.get();
  if (!data) {
    engine::Log("LoadProgress: this scene has no SaveData");
    return;
  }
  if (filePath.empty()) OnEnable();  // asked before any save component was enabled
  SaveDisk& disk = Disk();
  if (disk.known && disk.store.Unchanged()) {
    data->TakeSavedState(disk.state);
    return;
  }
  disk.known = false;
  using engine::storage::LoadOutcome;
  LoadOutcome outcome = disk.store.Load(
      [data](const nlohmann::json& json) { return SaveDataFromJson(json, *data); },
      [data, &disk](std::string_view text) { return disk.known = ReadSavedLayout(text, *data); });
  if (disk.known) disk.state.TakeSavedState(*data);
  // A missing file is created from the live values, and so is a fresh file in
  // place of one moved aside.
  if (outcome == LoadOutcome::Missing || outcome == LoadOutcome::MovedAside) SaveProgress(false);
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
  SaveDisk& disk = Disk();
  if (disk.store.Save(SaveDataText(*data, sections))) {
    disk.state.TakeSavedState(*data);
    disk.known = true;
  }
}

void SaveGame() {
  if (auto* saver = Tarvin_SaveLoad::Instance.get()) saver->SaveProgress(false);
}

void ReloadGame() {
  if (auto* saver = Tarvin_SaveLoad::Instance.get()) saver->LoadProgress();
}

void Tarvin_SaveLoad::DeleteProgress() {
  if (engine::storage::Files().Unlink(filePath.c_str()) != 0 && errno != ENOENT)
    engine::Log("Could not delete " + filePath + ": " + std::strerror(errno));
}

}  // namespace game
