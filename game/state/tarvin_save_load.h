#pragma once
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/state/character_elements.h"

namespace game {

class SaveData;

// Loads and saves the game's progress ("SavedGame.json" in the data folder).
class Tarvin_SaveLoad : public engine::Component {
 public:
  static inline engine::Ref<Tarvin_SaveLoad> Instance;
  static inline std::string filePath;
  static constexpr const char* kFileName = "SavedGame.json";

  // The outfit being dressed on the gameplay screen.
  std::shared_ptr<CharacterElements> char_loaded = std::make_shared<CharacterElements>();

  void Awake() override { Instance = this; }
  void OnEnable() override;

  // Replaces SaveData.Instance's fields with the file's content; creates the
  // file from the live values when there is none. An unusable file is moved
  // aside and the game goes on from the live values; a file that cannot be
  // read (an I/O error, no memory) stays as it is, unwritten, and the game
  // goes on with the progress last read or saved in this run.
  void LoadProgress();
  // Stores char_loaded as a character when asked, then rewrites the file
  // (crash-safely: the previous file stays whole until the new one is).
  void SaveProgress(bool savecharac);

  // Has the save file read beside the frame (the first loading screen's
  // idle time, before any screen reloads it), so that the first reload takes
  // it at once instead of reading a large archive in its frame. Nothing is
  // read ahead once the run has read or saved the file.
  static void ReadAhead();

  static std::string HashGenerator(const std::string& saveContent);
  static void DeleteProgress();
  // Forgets what this run read and saved, as a new start of the game would.
  static void StartNewRunForTests();
};

// The save file's text as the game writes it, with the digest that marks it
// as the game's (set into `data` too): for tools and tests that lay out a
// save of their own.
std::string SignedSaveText(SaveData& data);

// "Save" and "reload" as every screen says them: through the scene's save
// component, when the scene has one.
void SaveGame();
void ReloadGame();

}  // namespace game
