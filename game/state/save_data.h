#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/state/character_elements.h"
#include "game/state/dress_up_mode.h"

namespace game {

// The values of SaveData::playingMode.
enum PlayingMode : int32_t { ContestMode = 0, DesignMode = 1 };

// All saved progress of the game. Each scene that uses it has its own copy,
// filled from the save file before its first frame.
class SaveData : public engine::Component {
 public:
  static inline engine::Ref<SaveData> Instance;

  // Fields in file order.
  int32_t playingMode = DesignMode;  // a PlayingMode
  int32_t WinMatches = 0;
  int32_t PlayMatches = 0;
  std::string ProfileName;
  std::string OpponentName;
  int32_t SelectedAvatar = 0;
  int32_t Coins = 300;
  int32_t Gems = 0;
  bool isCharacterAvailable = false;
  DressUpMode DressUpElements;
  // Shared: a stored character and the working outfit record are one record
  // until the working record is replaced.
  std::vector<std::shared_ptr<CharacterElements>> Characters;
  std::string hashOfSaveData;
  // The store's tokens of the gem purchases granted, so that each is granted
  // once: the gems and the token reach the file in one write. Written only
  // when there is one.
  std::vector<std::string> Purchases;

  SaveData() = default;
  // The digest record: only the lock lists and the characters are taken over.
  SaveData(DressUpMode elements, std::vector<std::shared_ptr<CharacterElements>> characters)
      : DressUpElements(std::move(elements)), Characters(std::move(characters)) {}

  void Awake() override { Instance = this; }

  // Takes every saved field of `other`, with copies of its characters: no
  // record is shared between the two afterwards. A record of this one that
  // nothing else holds and that equals the one at its place in `other` is
  // kept: no one can tell it from a fresh copy, and each screen's reload of
  // a large archive then allocates nothing.
  void TakeSavedState(const SaveData& other);
  // The same, taking the characters of `other` itself (left without them).
  void TakeSavedState(SaveData&& other);
  // Takes every saved field of `live` into a snapshot that is never changed
  // (a save handed to the writer): copies of its characters, but where a
  // record equals the one at its place in `earlier`, a snapshot too, the
  // two snapshots share it.
  void TakeSnapshot(const SaveData& live, const SaveData* earlier);

  // Stores a character in the archive when `val` is true: appended, or in
  // place of the archive slot being edited.
  void SetData(std::shared_ptr<CharacterElements> character, bool val);

 private:
  // Every saved field of `other` but the characters.
  void TakeFieldsOf(const SaveData& other);
};

}  // namespace game
