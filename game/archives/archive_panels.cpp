#include "game/archives/archive_panels.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/ads/ads_manager.h"
#include "game/archives/archives_clone.h"
#include "game/archives/archives_dressing.h"
#include "game/archives/outfit.h"
#include "game/dressup/dress_up.h"
#include "game/menus/sound_manager.h"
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
// Back from a panel to dressing: the button bar, the doll and the item rows.
void ShowDressing(ButtonScript& s) {
  Show(s.buttons, true);
  Show(s.character, true);
  Show(s.allScrollers, true);
}
}  // namespace

void ArchivePanels::SaveArchives() {
  GameManager* context = manager.get();
  if (context && context->isCharacterEdit && replaceConfirmPopUp) {
    if (ArchivesDressing* preview = replacePreview.get())
      preview->SetDressing(context->deleteIndex);
    Show(replaceConfirmPopUp, true);
    return;
  }
  StoreLook();
}

void ArchivePanels::ConfirmReplace() {
  Show(replaceConfirmPopUp, false);
  StoreLook();
}

void ArchivePanels::StoreLook() {
  ButtonScript* s = screen.get();
  if (!s) return;
  RequestInterstitial(InterstitialCaller::Archive);
  Show(s->pictureTakingPanel, false);
  Show(s->avatarNoExistPopup, false);
  Show(s->archivesPanel, true);
  PlaySound(&SoundManager::buttonClick);
  auto* saver = Tarvin_SaveLoad::Instance.get();
  GameManager* context = manager.get();
  if (!saver || !context) return;
  if (DressUp* dress = s->dressup.get())
    if (DollLife* life = dress->life.get()) life->React(DollLife::Reaction::lookStored);
  auto record = saver->char_loaded;
  record->bgColorTrue = true;
  if (engine::ui::Image* tint = s->colorImage.get()) record->bgcolor = tint->color;
  SaveGame();
  // What is stored is decided now: an exit from the archive panel within the
  // delay replaces the working record and may end the edit.
  archiveCloneWithDelay();  // a look handed over just before is stored first
  pendingStore = {record, context->isCharacterEdit, context->deleteIndex};
  Invoke([this] { archiveCloneWithDelay(); }, kStoreDelay);
}

void ArchivePanels::archiveCloneWithDelay() {
  PendingStore store = std::move(pendingStore);
  pendingStore = {};
  if (!store.record) return;
  if (ArchivesClone* archive = list.get())
    archive->StoreCharacter(std::move(store.record), store.replace, store.index);
}

void ArchivePanels::ArchivesPanel(int index) {
  ButtonScript* s = screen.get();
  if (!s) return;
  if (index == 0) {
    SaveData* data = Data();
    if (data && !data->Characters.empty()) Show(s->avatarNoExistPopup, false);
    PlaySound(&SoundManager::buttonClick);
    Show(s->buttons, false);
    Show(s->archivesPanel, true);
    Show(s->character, false);
    Show(s->allScrollers, false);
  } else if (index == 1) {
    RequestInterstitial(InterstitialCaller::Archive);
    PlaySound(&SoundManager::crossBtnClick);
    Show(s->archivesPanel, false);
    ShowDressing(*s);
    Show(s->coinsBar, true);  // hidden by the done button on the way here
    Show(s->gemsBar, true);
    editCharacter();
    SaveGame();
  }
}

void ArchivePanels::editCharacter() {
  ButtonScript* s = screen.get();
  GameManager* context = manager.get();
  auto* saver = Tarvin_SaveLoad::Instance.get();
  if (!s || !context || !saver) return;
  const int k = context->deleteIndex;
  if (!IsSavedCharacter(k)) {
    engine::Log("editCharacter: there is no saved character " + std::to_string(k) + " to open");
    return;
  }
  Show(s->archivesPanel, false);
  context->isCharacterEdit = true;
  editedIndex = k;
  Show(s->editPopup, false);
  // A fresh record that keeps the character's name and facing, so that
  // storing it back changes only its look.
  const CharacterElements& saved = *Data()->Characters[k];
  auto fresh = std::make_shared<CharacterElements>();
  fresh->archiveName = saved.archiveName;
  fresh->nameAvailableTrue = saved.nameAvailableTrue;
  saver->char_loaded = fresh;
  s->Face(saved.isCharacterFlip);
  SetDressing(k);
}

void ArchivePanels::SetDressing(int CharacterNo) {
  SaveData* data = Data();
  DressUp* doll = screen ? screen->dressup.get() : nullptr;
  auto* saver = Tarvin_SaveLoad::Instance.get();
  if (data && data->isCharacterAvailable && doll && saver && IsSavedCharacter(CharacterNo))
    DrawOutfit(*data->Characters[CharacterNo], *doll, *doll, doll->bodyParts,
               OutfitVariant::Editing, saver->char_loaded.get());
  SaveGame();
}

void ArchivePanels::ArchivePanelOff(const std::string& str) {
  archiveCloneWithDelay();  // a look handed over a moment ago is kept before the scene goes
  if (ButtonScript* s = screen.get()) {
    Show(s->archivesPanel, false);
    ShowDressing(*s);
  }
  if (auto* saver = Tarvin_SaveLoad::Instance.get())
    saver->char_loaded = std::make_shared<CharacterElements>();
  PlaySound(&SoundManager::buttonClick);
  if (GameManager* context = manager.get()) context->isCharacterEdit = false;
  engine::Engine::Current().LoadScene(str);
}

void ArchivePanels::closeArchivesPanel() {
  RequestInterstitial(InterstitialCaller::Archive);
  PlaySound(&SoundManager::crossBtnClick);
  if (ButtonScript* s = screen.get()) {
    Show(s->editPopup, false);
    Show(s->archivesPanel, false);
    ShowDressing(*s);
    Show(s->coinsBar, true);
    Show(s->gemsBar, true);
  }
  UnshareWorkingRecord();
  // Entries tapped on the way do not change which character is being edited.
  GameManager* context = manager.get();
  if (context && context->isCharacterEdit && IsSavedCharacter(editedIndex))
    context->deleteIndex = editedIndex;
}

}  // namespace game
