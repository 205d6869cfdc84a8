#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/input_field.h"
#include "engine/ui/recycled_grid.h"
#include "engine/ui/text.h"
#include "game/archives/archive_info.h"
#include "game/archives/archives_dressing.h"
#include "game/contest/button_script.h"
#include "game/state/character_elements.h"
#include "game/state/game_manager.h"

namespace game {

// The archive list of design mode: one entry per saved character, the entry
// popup with its larger preview and name field, renaming, deleting, storing
// the look being dressed and photographing it. Entry k ("ArchiveEntry<k>")
// is record k of SaveData.Characters. Only the entries in view are built, when
// the panel shows them, by the recycled grid that holds the entries
// (the screen controller's `archivesParent`): an archive of thousands of looks opens the
// screen as fast as an empty one.
class ArchivesClone : public engine::Component {
 public:
  static inline engine::Ref<ArchivesClone> Instance;
  static constexpr float kEntryPopSeconds = 0.1f;
  static constexpr float kRenameReplaceSeconds = 0.5f;

  engine::Ref<engine::GameObject> archiveScroller;
  // The entries built, in record order: the ones in view.
  std::vector<engine::Ref<ArchiveInfo>> archiveList;
  engine::Ref<ArchivesDressing> popPrefab;
  engine::Ref<engine::ui::Text> editNameTxt;
  engine::Ref<engine::ui::InputField> nameInputfield;
  // The screen's controller (the entry popup, the entries' place and
  // template) and the archive editing context.
  engine::Ref<ButtonScript> screen;
  engine::Ref<GameManager> manager;

  void Awake() override { Instance = this; }
  void Start() override;

  void ShowInterstitial();
  // Stores the record being edited, as a new entry or in place of the
  // opened one.
  void archiveClone();
  // The same with the record, edit flag and entry as they were when the
  // player asked for it.
  void StoreCharacter(std::shared_ptr<CharacterElements> record, bool replace, int index);
  void SelectItem(int index);
  void nameEdit();
  void archiveDelete();
  void lastScene();
  // The entry popup's photograph: of the look's preview only, then `saved`.
  void PhotographLook(engine::Ref<engine::GameObject> preview,
                      engine::Ref<engine::GameObject> saved);

  int selectedIndexForTests() const { return selectedIndex; }
  // The built entry of record k, or nullptr while it is not in view.
  ArchiveInfo* Entry(int k) const;

 private:
  engine::ui::RecycledGrid* Window() const;
  void SetUpWindow();
  void RebuildList();
  void ListBuilt();
  engine::Routine TakePicture(engine::Ref<engine::GameObject> preview = {},
                              engine::Ref<engine::GameObject> saved = {});

  int32_t selectedIndex = -1;
  int32_t Character_Index = 0;
  int growingEntry_ = -1;  // the entry of the look stored last grows in when built
};

// Replaces the record being edited by a copy of itself under a fresh name, so
// that dressing on changes no stored character while the doll and the record
// still agree.
void UnshareWorkingRecord();

}  // namespace game
