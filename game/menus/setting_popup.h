#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"

namespace game {

// The settings popup: sound effects and music switched on and off and kept
// in the preferences ("Music" is the effects switch, "Volume" the music
// switch), the player's name, avatar and match statistics, a button home,
// and the game paused while it is shown.
class SettingPopup : public engine::Component {
 public:
  static inline engine::Ref<SettingPopup> Instance;

  engine::Ref<engine::ui::Text> nametxt;
  engine::Ref<engine::ui::Image> panel_pic;
  std::vector<engine::ui::Sprite> pics;
  engine::Ref<engine::ui::Text> MatchesPlay, MatchesWin;
  engine::Ref<engine::ui::Button> soundButton;
  engine::ui::Sprite soundOn, soundOff;
  engine::Ref<engine::ui::Button> musicButton;
  engine::ui::Sprite musicOn, musicOff;

  void Awake() override { Instance = this; }
  void OnEnable() override;
  void Start() override;
  // Time goes on whenever the popup goes away, however it is closed.
  void OnDisable() override;

  void SoundBtn();
  void MusicBtn();
  void settingPanelOpen();
  void settingPanelClose();
  void HomeBtn();

  bool holdsPause() const { return holdsPause_; }

 private:
  void ShowPicture(engine::ui::Button* button, const engine::ui::Sprite& picture);
  void ReleasePause();
  bool holdsPause_ = false;
};

// Applies the stored switches to the scene's sound player and to the music;
// the first run stores the defaults (everything on). Every scene with a sound
// player runs it at its start (SoundSettingsAtStart), so the switches hold
// whether or not a settings popup is shown.
void ApplyStoredSoundSettings();

class SoundSettingsAtStart : public engine::Component {
 public:
  void Start() override { ApplyStoredSoundSettings(); }
};

}  // namespace game
