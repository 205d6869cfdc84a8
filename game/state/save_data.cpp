/*
 * Stores characters in the archive and copies saved state between a scene's live data, loaded data
 * and snapshots. The plain fields go through one shared helper, while each way of copying treats
 * the character records differently, because they are held by shared pointers and may be in use
 * elsewhere.
 */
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
    // The pointer is stored, not a copy, so later changes to the caller's record show in the
    // archive.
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

// A new saved field must be added here, or loads and snapshots will lose it.
void SaveData::TakeFieldsOf(const SaveData& other) {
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
  hashOfSaveData = other.hashOfSaveData;
  Purchases = other.Purchases;
}

void SaveData::TakeSavedState(const SaveData& other) {
  TakeFieldsOf(other);
  Characters.resize(other.Characters.size());
  for (size_t k = 0; k < Characters.size(); ++k) {
    std::shared_ptr<CharacterElements>& mine = Characters[k];
    const std::shared_ptr<CharacterElements>& theirs = other.Characters[k];
    // A record held elsewhere is replaced even when equal, since keeping it would let its other
    // holder change this archive.
    if (!theirs)
      mine = nullptr;
    else if (!mine || mine.use_count() != 1 || !(*mine == *theirs))
      mine = std::make_shared<CharacterElements>(*theirs);
  }
}

void SaveData::TakeSavedState(SaveData&& other) {
  TakeFieldsOf(other);
  Characters = std::move(other.Characters);
  // A moved-from vector has no guaranteed content, so it is emptied explicitly.
  other.Characters.clear();
}

void SaveData::TakeSnapshot(const SaveData& live, const SaveData* earlier) {
  TakeFieldsOf(live);
  // Without an earlier snapshot this is 0, which keeps the loop from dereferencing a null pointer.
  // With 100 looks and one edited in place, 99 records are shared and one is copied.
  const size_t shared = earlier ? earlier->Characters.size() : 0;
  Characters.clear();
  Characters.reserve(live.Characters.size());
  for (size_t k = 0; k < live.Characters.size(); ++k) {
    const std::shared_ptr<CharacterElements>& record = live.Characters[k];
    if (!record)
      Characters.push_back(nullptr);
    else if (k < shared && earlier->Characters[k] && *earlier->Characters[k] == *record)
      Characters.push_back(earlier->Characters[k]);
    else
      Characters.push_back(std::make_shared<CharacterElements>(*record));
  }
}

}  // namespace game
