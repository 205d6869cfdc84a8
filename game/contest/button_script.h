#pragma once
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
  // Turns the doll to a facing and keeps the flip state with it.
  void Face(bool mirrored);

 private:
  engine::Routine Battle();
  int flipIndex = 0;
};

// The tints of ColorChange, 0 to kTintPresetCount - 1 (their alpha is 0: the
// slider sets how strong the tint is).
inline constexpr int kTintPresetCount = 4;
engine::Color TintPreset(int index);

}  // namespace game
