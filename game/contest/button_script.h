#pragma once
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/menus/panel_action.h"

namespace game {

class DressUp;
class ScoringAndComparing;
class VsAnimPlay;
struct CharacterElements;

// The gameplay screen's controller: its panels and popups, the start of a
// contest, the doll's mirror, reset and background tint.
class ButtonScript : public engine::Component {
 public:
  static inline engine::Ref<ButtonScript> Instance;
  using Object = engine::Ref<engine::GameObject>;

  Object character, oppo_Character, allScrollers, buttons, coinsBar, gemsBar, archivesBtn,
      archivesPanel, spinPanel, vsPanel, scoringPanel, levelCompletePanel, pictureTakingPanel;
  engine::Ref<engine::ui::Text> coinUnlockPanelTxt, gemsUnlockPanelTxt;
  Object coinUnlockPopUp, gemsUnlockPopUp, enoughCoinPopUp, enoughGemsPopUp, videoUnlockPopUp,
      videoAdNotAvailablePopUp, itemUnlockDailyRewardPopUp, avatarNoExistPopup, submitPopUp,
      itemsResetPopUp, cloneBtn;
  engine::Ref<engine::ui::Image> colorImage;
  engine::Ref<DressUp> dressup;
  engine::Ref<VsAnimPlay> versus;
  engine::Ref<ScoringAndComparing> scoring;
  engine::Ref<engine::ui::Slider> colorSlider;
  Object archivesParent, editPopup;

  void Awake() override { Instance = this; }
  void Start() override;
  void Update() override;

  void ShowInterstitial();
  void preview();
  void startBattle();
  void FlipCharacter();
  void disablePopup(engine::GameObject& popup);
  void OnResetPopUp();
  // Retry's variants: the reset popup's yes puts the doll back to the bare
  // look, the submit popup's back button returns to dressing.
  enum RetryAction : int { ResetLook = 0, BackToDressing = 1 };
  void Retry(int index);
  void NextScene(const std::string& sceneName);
  void SpinPanel(int index);  // a PanelAction
  void ColorChange(int index);
  void OnEmojiParticle();
  void OffEmojiParticle();
  // Closes the design-mode picture panel and goes back to dressing.
  void offPictureTakingPanel();

  // Design mode's archive (defined with the archive list): hand the look to
  // the archive, open and leave the archive panel, open a saved character.
  void SaveArchives();
  // Stores the look handed over by SaveArchives, as it was then (once).
  void archiveCloneWithDelay();
  void ArchivesPanel(int index);
  void editCharacter();
  void ArchivePanelOff(const std::string& str);
  // Back to dressing from the archive panel, the look kept.
  void closeArchivesPanel();
  // Draws saved character CharacterNo onto the doll for editing, then saves.
  void SetDressing(int CharacterNo);

  int flipIndexForTests() const { return flipIndex; }

 private:
  engine::Routine Battle();
  // Turns the doll to a facing and keeps the flip state with it.
  void Face(bool mirrored);
  int flipIndex = 0;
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
