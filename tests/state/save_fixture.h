#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "game/state/game_manager.h"
#include "game/state/save_data.h"
#include "game/state/tarvin_save_load.h"
#include "tests/support/test_support.h"

// A scene holding the save components, as every screen of the game has.
class SaveTest : public testing_support::EngineTest {
 protected:
  void SetUp() override;
  // Builds the scene anew (fresh SaveData with its initial values).
  void Reload();
  game::SaveData& data() { return *game::SaveData::Instance; }
  game::Tarvin_SaveLoad& saver() { return *game::Tarvin_SaveLoad::Instance; }
  std::filesystem::path saveFile() const { return dataDir() / "SavedGame.json"; }
  nlohmann::ordered_json ReadSaveJson() const;
  void WriteSaveText(const std::string& text) const;
};
