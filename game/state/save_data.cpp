#include "game/state/save_data.h"

#include "engine/core/log.h"
#include "game/state/game_manager.h"

namespace game {

void SaveData::SetData(std::shared_ptr<CharacterElements> character, bool val) {
  if (!val) return;
  GameManager* manager = GameManager::Instance.get();
  if (!manager || !character) {
    engine::Log("SetData: no game manager or no character; nothing stored");
    return;
  }
  if (manager->isNewFile) {
    Characters.push_back(std::move(character));
    return;
  }
  int slot = manager->character;
  if (slot < 0 || slot >= static_cast<int>(Characters.size())) {
    engine::Log("SetData: archive slot " + std::to_string(slot) +
                " does not exist; nothing stored");
    return;
  }
  Characters[slot] = std::move(character);
}

void SaveData::TakeSavedState(const SaveData& other) {
  playingMode = other.playingMode;
  WinMatches = other.WinMatches;
  PlayMatches = other.PlayMatches;
  ProfileName = other.ProfileName;
  OpponentName = other.OpponentName;
  SelectedAvatar = other.SelectedAvatar;
  Coins = other.Coins;
  Gems = other.Gems;
  isCharacterAvailable = other.isCharacterAvailable;
  DressUpElements = other.DressUpElements;
  std::vector<std::shared_ptr<CharacterElements>> copies;
  copies.reserve(other.Characters.size());
  for (const auto& c : other.Characters)
    copies.push_back(c ? std::make_shared<CharacterElements>(*c) : nullptr);
  Characters = std::move(copies);
  hashOfSaveData = other.hashOfSaveData;
  Purchases = other.Purchases;
}

}  // namespace game
