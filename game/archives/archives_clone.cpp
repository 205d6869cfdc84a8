#include "game/archives/archives_clone.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "game/ads/ads_manager.h"
#include "game/contest/button_script.h"
#include "game/dressup/dress_up.h"
#include "game/media/take_screenshot.h"
#include "game/menus/sound_manager.h"
#include "game/state/game_manager.h"
#include "game/state/save_data.h"
#include "game/state/tarvin_save_load.h"

namespace game {

using engine::GameObject;

namespace {
constexpr int kPictureCheer = 9;
constexpr float kPictureDelay = 0.1f;

bool InList(int k, size_t size) {
  return k >= 0 && static_cast<size_t>(k) < size;
}
}  // namespace

void UnshareWorkingRecord() {
  auto* saver = Tarvin_SaveLoad::Instance.get();
  if (!saver || !saver->char_loaded) return;
  auto copy = std::make_shared<CharacterElements>(*saver->char_loaded);
  const CharacterElements fresh;
  copy->archiveName = fresh.archiveName;
  copy->nameAvailableTrue = fresh.nameAvailableTrue;
  saver->char_loaded = copy;
}

void ArchivesClone::Start() {
  // An edit left by any exit of an earlier visit is over: this visit's first
  // look is a new character.
  if (GameManager* context = manager.get()) context->isCharacterEdit = false;
  ReloadGame();
  if (SaveData* data = SaveData::Instance.get())
    Character_Index = static_cast<int32_t>(data->Characters.size());
  SetUpWindow();
  RebuildList();
}

void ArchivesClone::ShowInterstitial() {
  RequestInterstitial(InterstitialCaller::Archive);
}

engine::ui::RecycledGrid* ArchivesClone::Window() const {
  GameObject* parent = screen ? screen->archivesParent.get() : nullptr;
  return parent ? parent->GetComponent<engine::ui::RecycledGrid>() : nullptr;
}

// The window's entries: a copy of the entry template drawing its record as a
// new entry does, tapped for its current position.
void ArchivesClone::SetUpWindow() {
  engine::ui::RecycledGrid* window = Window();
  if (!window || !screen || !screen->cloneBtn) {
    engine::Log("ArchivesClone: no entry template or no place for entries");
    return;
  }
  engine::Ref<ArchivesClone> self(this);
  window->cellTemplate = screen->cloneBtn;
  window->namePrefix = "ArchiveEntry";
  window->identity = [](int k) -> std::shared_ptr<const void> {
    SaveData* data = SaveData::Instance.get();
    return data && InList(k, data->Characters.size()) ? data->Characters[k] : nullptr;
  };
  window->fill = [self](GameObject& entry, int k) {
    ArchivesClone* list = self.get();
    if (auto* drawing = entry.GetComponent<ArchivesDressing>()) {
      drawing->CharacterNo = k;
      drawing->DrawCreated();
    }
    if (list && list->growingEntry_ == k) {
      list->growingEntry_ = -1;
      engine::Engine::Current().tweens().Scale(entry, {1, 1, 1}, kEntryPopSeconds);
    } else {
      entry.localScale = {1, 1, 1};
    }
  };
  window->place = [self](GameObject& entry, int k) {
    auto* info = entry.GetComponent<ArchiveInfo>();
    engine::ui::Button* button = info ? info->itemBtn.get() : nullptr;
    if (!button) return;
    button->RemoveAllListeners();
    button->AddListener([self, k] {
      ArchivesClone* list = self.get();
      if (!list) return;
      list->selectedIndex = k;
      list->SelectItem(k);
      if (GameManager* context = list->manager.get()) context->deleteIndex = k;
    });
  };
  window->changed = [self] {
    if (ArchivesClone* list = self.get()) list->ListBuilt();
  };
}

void ArchivesClone::RebuildList() {
  SaveData* data = SaveData::Instance.get();
  if (engine::ui::RecycledGrid* window = Window())
    window->SetCount(data ? static_cast<int>(data->Characters.size()) : 0);
  ListBuilt();
}

void ArchivesClone::ListBuilt() {
  archiveList.clear();
  if (engine::ui::RecycledGrid* window = Window())
    for (GameObject* entry : window->Cells())
      if (auto* info = entry->GetComponent<ArchiveInfo>()) archiveList.emplace_back(info);
}

ArchiveInfo* ArchivesClone::Entry(int k) const {
  engine::ui::RecycledGrid* window = Window();
  GameObject* entry = window ? window->Cell(k) : nullptr;
  return entry ? entry->GetComponent<ArchiveInfo>() : nullptr;
}

void ArchivesClone::SelectItem(int) {
  SaveData* data = SaveData::Instance.get();
  if (!data || !InList(selectedIndex, data->Characters.size())) return;
  if (screen) Show(screen->editPopup, true);
  if (ArchivesDressing* preview = popPrefab.get()) preview->SetDressing(selectedIndex);
  if (engine::ui::InputField* field = nameInputfield.get()) {
    // A character never named shows an empty field (its placeholder asks for
    // a name), so that typing does not add to the word "Name".
    const CharacterElements& record = *data->Characters[selectedIndex];
    field->SetText(record.nameAvailableTrue ? record.archiveName : std::string());
  }
}

void ArchivesClone::archiveClone() {
  GameManager* context = manager.get();
  auto* saver = Tarvin_SaveLoad::Instance.get();
  if (!context || !saver) return;
  StoreCharacter(saver->char_loaded, context->isCharacterEdit, context->deleteIndex);
}

void ArchivesClone::StoreCharacter(std::shared_ptr<CharacterElements> record, bool replace,
                                   int index) {
  SaveData* data = SaveData::Instance.get();
  auto* saver = Tarvin_SaveLoad::Instance.get();
  if (!data || !saver || !record) return;
  if (replace) {
    if (!InList(index, data->Characters.size())) {
      engine::Log("ArchivesClone: entry " + std::to_string(index) +
                  " to store back does not exist");
      return;
    }
    // The opened character keeps the name it was given.
    if (const auto& stored = data->Characters[index];
        stored && stored != record && stored->nameAvailableTrue) {
      record->archiveName = stored->archiveName;
      record->nameAvailableTrue = true;
    }
    data->Characters[index] = record;
    SaveGame();
    if (ArchiveInfo* info = Entry(index)) {
      if (auto* drawing = info->gameObject().GetComponent<ArchivesDressing>())
        drawing->SetDressing(index);
      if (engine::ui::RecycledGrid* window = Window()) window->Renew(index);
    }
    RebuildList();
  } else {
    growingEntry_ = Character_Index++;
    data->isCharacterAvailable = true;
    // Stored as saving with the character flag stores the record being
    // edited, but with the record as it was when the player asked for it.
    data->SetData(record, true);
    saver->SaveProgress(false);
    RebuildList();
    // The look just kept comes into view, however long the list.
    if (engine::ui::RecycledGrid* window = Window())
      window->Reveal(static_cast<int>(data->Characters.size()) - 1);
  }
}

void ArchivesClone::nameEdit() {
  ShowInterstitial();
  SaveData* data = SaveData::Instance.get();
  GameManager* context = manager.get();
  auto* saver = Tarvin_SaveLoad::Instance.get();
  if (!data || !context) return;
  const int k = context->deleteIndex;
  if (!InList(k, data->Characters.size())) {
    engine::Log("ArchivesClone: no entry " + std::to_string(k) + " to rename");
    return;
  }
  CharacterElements& record = *data->Characters[k];
  std::string name = record.archiveName;
  if (engine::ui::InputField* field = nameInputfield.get())
    name = field->text();  // the whole typed value, not what its label has room for
  else if (engine::ui::Text* typed = editNameTxt.get())
    name = typed->text;
  name = engine::ui::ValidUtf8(name);
  if (ArchiveInfo* info = Entry(k))
    if (engine::ui::Text* label = info->archiveName.get()) label->text = name;
  record.nameAvailableTrue = true;
  record.archiveName = name;
  SaveGame();
  // The renamed record may be the one being edited; dressing on must not
  // rename or change it. Unless a character was opened since.
  if (saver) {
    std::weak_ptr<CharacterElements> renamedWorking = saver->char_loaded;
    Invoke(
        [renamedWorking] {
          auto* s = Tarvin_SaveLoad::Instance.get();
          if (s && s->char_loaded && s->char_loaded == renamedWorking.lock())
            UnshareWorkingRecord();
        },
        kRenameReplaceSeconds);
  }
  if (screen) Show(screen->editPopup, false);
}

void ArchivesClone::archiveDelete() {
  ShowInterstitial();
  SaveData* data = SaveData::Instance.get();
  GameManager* context = manager.get();
  if (!data || !context) return;
  const int k = context->deleteIndex;
  if (!InList(k, data->Characters.size())) {
    engine::Log("ArchivesClone: no entry " + std::to_string(k) + " to delete");
    return;
  }
  // Its entry goes with the rebuild below, and the later ones move up.
  data->Characters.erase(data->Characters.begin() + k);
  --Character_Index;
  // Positions after k have moved: an opened character can no longer be
  // stored back by its old position.
  context->isCharacterEdit = false;
  if (screen) {
    Show(screen->editPopup, false);
    if (data->Characters.empty()) Show(screen->avatarNoExistPopup, true);
  }
  SaveGame();
  RebuildList();
}

void ArchivesClone::lastScene() {
  StartCoroutine(TakePicture());
}

void ArchivesClone::PhotographLook(engine::Ref<engine::GameObject> preview,
                                   engine::Ref<engine::GameObject> saved) {
  StartCoroutine(TakePicture(std::move(preview), std::move(saved)));
}

engine::Routine ArchivesClone::TakePicture(engine::Ref<engine::GameObject> preview,
                                           engine::Ref<engine::GameObject> saved) {
  co_await engine::EndOfFrame();
  PlayCheer(kPictureCheer);
  co_await engine::Wait(kPictureDelay);
  TakeScreenshot* camera = TakeScreenshot::instance.get();
  if (!camera) co_return;
  if (preview) {
    camera->TakeAShotOf(preview, saved);
    co_return;
  }
  // The photograph catches her at rest with her eyes open, never mid-blink.
  if (DressUp* dress = screen ? screen->dressup.get() : nullptr)
    if (DollLife* life = dress->life.get()) life->Rest();
  camera->TakeAShot();
}

}  // namespace game
