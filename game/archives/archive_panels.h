#pragma once
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/contest/button_script.h"
#include "game/state/character_elements.h"
#include "game/state/game_manager.h"

namespace game {

class ArchivesClone;
class ArchivesDressing;

// Design mode's archive on the gameplay screen: hands the look to the
// archive list, opens and leaves the archive panel, opens a saved character
// on the doll. It moves the panels, the doll and the tint of the screen's
// controller, and works in the archive editing context.
class ArchivePanels : public engine::Component {
 public:
  engine::Ref<ButtonScript> screen;
  engine::Ref<ArchivesClone> list;
  engine::Ref<GameManager> manager;
  // Asks before a look opened from the archive is stored over its saved
  // self, which cannot be undone; the preview shows the saved look.
  engine::Ref<engine::GameObject> replaceConfirmPopUp;
  engine::Ref<ArchivesDressing> replacePreview;

  // Hands the look to the archive: it is stored after a short delay. A
  // look opened from the archive is stored over its saved self only once
  // the player has said so (ConfirmReplace).
  void SaveArchives();
  void ConfirmReplace();
  // Stores the look handed over by SaveArchives, as it was then (once).
  void archiveCloneWithDelay();
  // 0 opens the archive panel, 1 goes back to dressing with the chosen
  // character opened.
  void ArchivesPanel(int index);
  void editCharacter();
  void ArchivePanelOff(const std::string& str);
  // Back to dressing from the archive panel, the look kept.
  void closeArchivesPanel();
  // Draws saved character CharacterNo onto the doll for editing, then saves.
  void SetDressing(int CharacterNo);

 private:
  void StoreLook();
  int editedIndex = -1;  // the saved character opened for editing
  // The look SaveArchives handed over and has not stored yet.
  struct PendingStore {
    std::shared_ptr<CharacterElements> record;
    bool replace = false;
    int index = 0;
  };
  PendingStore pendingStore;
};

}  // namespace game
