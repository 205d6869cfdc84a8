// The gameplay screen's operations for design mode's picture and archive
// panels. They belong to the screen's controller but live with the archive.
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/archives/archives_clone.h"
#include "game/archives/outfit.h"
#include "game/contest/button_script.h"
#include "game/dressup/dress_up.h"
#include "game/menus/sound_manager.h"
#include "game/state/game_manager.h"
#include "game/state/save_data.h"
#include "game/state/tarvin_save_load.h"

namespace game {

namespace {
constexpr float kStoreDelay = 0.3f;

SaveData* Data() {
  return SaveData::Instance.get();
}
bool IsSavedCharacter(int k) {
  SaveData* data = Data();
  return data && k >= 0 && k < static_cast<int>(data->Characters.size()) && data->Characters[k];
}
}  // namespace

void ButtonScript::SaveArchives() {
  ShowInterstitial();
  Show(pictureTakingPanel, false);
  Show(avatarNoExistPopup, false);
  Show(archivesPanel, true);
  PlaySound(&SoundManager::buttonClick);
  auto* saver = Tarvin_SaveLoad::Instance.get();
  GameManager* manager = GameManager::Instance.get();
  if (!saver || !manager) return;
  auto record = saver->char_loaded;
  record->bgColorTrue = true;
  if (engine::ui::Image* tint = colorImage.get()) record->bgcolor = tint->color;
  SaveGame();
  // What is stored is decided now: an exit from the archive panel within the
  // delay replaces the working record and may end the edit.
  archiveCloneWithDelay();  // a look handed over just before is stored first
  pendingStore = {record, manager->isCharacterEdit, manager->deleteIndex};
  Invoke([this] { archiveCloneWithDelay(); }, kStoreDelay);
}

void ButtonScript::archiveCloneWithDelay() {
  PendingStore store = std::move(pendingStore);
  pendingStore = {};
  if (!store.record) return;
  if (ArchivesClone* list = ArchivesClone::Instance.get())
    list->StoreCharacter(std::move(store.record), store.replace, store.index);
}

void ButtonScript::ArchivesPanel(int index) {
  if (index == 0) {
    SaveData* data = Data();
    if (data && !data->Characters.empty()) Show(avatarNoExistPopup, false);
    PlaySound(&SoundManager::buttonClick);
    Show(buttons, false);
    Show(archivesPanel, true);
    Show(character, false);
    Show(allScrollers, false);
  } else if (index == 1) {
    ShowInterstitial();
    PlaySound(&SoundManager::crossBtnClick);
    Show(buttons, true);
    Show(archivesPanel, false);
    Show(character, true);
    Show(allScrollers, true);
    Show(coinsBar, true);  // hidden by the done button on the way here
    Show(gemsBar, true);
    editCharacter();
    SaveGame();
  }
}

void ButtonScript::editCharacter() {
  GameManager* manager = GameManager::Instance.get();
  auto* saver = Tarvin_SaveLoad::Instance.get();
  if (!manager || !saver) return;
  const int k = manager->deleteIndex;
  if (!IsSavedCharacter(k)) {
    engine::Log("editCharacter: there is no saved character " + std::to_string(k) + " to open");
    return;
  }
  Show(archivesPanel, false);
  manager->isCharacterEdit = true;
  editedIndex = k;
  Show(editPopup, false);
  // A fresh record that keeps the character's name and facing, so that
  // storing it back changes only its look.
  const CharacterElements& saved = *Data()->Characters[k];
  auto fresh = std::make_shared<CharacterElements>();
  fresh->archiveName = saved.archiveName;
  fresh->nameAvailableTrue = saved.nameAvailableTrue;
  saver->char_loaded = fresh;
  Face(saved.isCharacterFlip);
  SetDressing(k);
}

void ButtonScript::SetDressing(int CharacterNo) {
  SaveData* data = Data();
  DressUp* doll = dressup.get();
  auto* saver = Tarvin_SaveLoad::Instance.get();
  if (data && data->isCharacterAvailable && doll && saver && IsSavedCharacter(CharacterNo))
    DrawOutfit(*data->Characters[CharacterNo], *doll, *doll, doll->bodyParts,
               OutfitVariant::Editing, saver->char_loaded.get());
  SaveGame();
}

void ButtonScript::ArchivePanelOff(const std::string& str) {
  archiveCloneWithDelay();  // a look handed over a moment ago is kept before the scene goes
  Show(buttons, true);
  Show(archivesPanel, false);
  Show(character, true);
  Show(allScrollers, true);
  if (auto* saver = Tarvin_SaveLoad::Instance.get())
    saver->char_loaded = std::make_shared<CharacterElements>();
  PlaySound(&SoundManager::buttonClick);
  if (GameManager* manager = GameManager::Instance.get()) manager->isCharacterEdit = false;
  engine::Engine::Current().LoadScene(str);
}

void ButtonScript::closeArchivesPanel() {
  ShowInterstitial();
  PlaySound(&SoundManager::crossBtnClick);
  Show(editPopup, false);
  Show(archivesPanel, false);
  Show(buttons, true);
  Show(character, true);
  Show(allScrollers, true);
  Show(coinsBar, true);
  Show(gemsBar, true);
  UnshareWorkingRecord();
  // Entries tapped on the way do not change which character is being edited.
  GameManager* manager = GameManager::Instance.get();
  if (manager && manager->isCharacterEdit && IsSavedCharacter(editedIndex))
    manager->deleteIndex = editedIndex;
}

}  // namespace game
