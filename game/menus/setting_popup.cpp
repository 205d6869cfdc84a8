/*
 * Switches effects and music on and off, shows the player's name, avatar and match counts, and
 * holds the game paused while the settings are open. The keys read crosswise: PrefKeys::Music
 * holds the effects switch, changed by SoundBtn, and PrefKeys::Volume the music switch, changed by
 * MusicBtn. ApplyStoredSoundSettings brings the stored switches to the audio sources, whereas the
 * popup's Start only draws them. Closing, going home and being disabled all end in ReleasePause,
 * with holdsPause_ telling whether there is a pause to give back.
 */
#include "game/menus/setting_popup.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/storage/preferences.h"
#include "game/menus/bg_music_script.h"
#include "game/menus/shortened.h"
#include "game/menus/sound_manager.h"
#include "game/state/loading.h"
#include "game/state/pref_keys.h"
#include "game/state/save_data.h"
#include "game/state/tarvin_save_load.h"

namespace game {

using engine::storage::Preferences;

namespace {

void SetVolume(const engine::Ref<engine::audio::AudioSource>& source, float volume) {
  if (auto* s = source.get()) s->volume = volume;
}

void SetMusicVolume(float volume) {
  if (auto* music = BGMusicScript::Source()) music->volume = volume;
}

void SetEffectsVolume(float volume) {
  if (SoundManager* sounds = SoundManager::instance.get()) {
    SetVolume(sounds->effectSource, volume);
    SetVolume(sounds->loopSource, volume);
  }
}

void PlayClickOnEffects() {
  PlaySound(&SoundManager::buttonClick);
}

}  // namespace

void ApplyStoredSoundSettings() {
  Preferences& prefs = Preferences::Shared();
  SoundManager* sounds = SoundManager::instance.get();
  // Until IsFirstTime is 1 the stored switches are not consulted: all of them are written as on,
  // and both volumes go to full.
  if (prefs.GetInt(PrefKeys::IsFirstTime) != 1) {
    prefs.SetInts({{PrefKeys::IsFirstTime, 1},
                   {PrefKeys::Music, 1},
                   {PrefKeys::Volume, 1},
                   {PrefKeys::Vibration, 1}});
    SetEffectsVolume(1);
    SetMusicVolume(1);
    return;
  }
  const bool effects = prefs.GetInt(PrefKeys::Music) == 1;
  SetEffectsVolume(effects ? 1.0f : 0.0f);
  // The extra sounds are started and stopped by calls of their own, in addition to the volumes set
  // above.
  if (sounds) {
    if (effects)
      sounds->PlayExtraSounds();
    else
      sounds->StopExtraSounds();
  }
  SetMusicVolume(prefs.GetInt(PrefKeys::Volume) == 1 ? 1.0f : 0.0f);
}

void SettingPopup::OnEnable() {
  ReloadGame();
  SaveData* data = SaveData::Instance.get();
  if (!data) return;
  if (nametxt) nametxt->text = Shortened(data->ProfileName);
  if (panel_pic) {
    const int avatar = data->SelectedAvatar;
    // The avatar number comes from the save data and may not fit this list: with five pictures, 4
    // is the last accepted, and 5 leaves the picture as it is and is logged.
    if (avatar >= 0 && avatar < static_cast<int>(pics.size()))
      panel_pic->sprite = pics[avatar];
    else
      engine::Log("Settings: no avatar picture " + std::to_string(avatar));
  }
  if (MatchesPlay) MatchesPlay->text = std::to_string(data->PlayMatches);
  if (MatchesWin) MatchesWin->text = std::to_string(data->WinMatches);
  engine::Log("Matches won " + std::to_string(data->WinMatches));
}

void SettingPopup::Start() {
  // The listeners hold a Ref instead of `this`, so a tap after the popup is gone does nothing.
  engine::Ref<SettingPopup> self(this);
  if (musicButton)
    musicButton->AddListener([self] {
      if (self) self->MusicBtn();
    });
  if (soundButton)
    soundButton->AddListener([self] {
      if (self) self->SoundBtn();
    });
  // The switches took effect when the scene started (SoundSettingsAtStart);
  // the popup shows where they stand.
  Preferences& prefs = Preferences::Shared();
  ShowPicture(soundButton.get(), prefs.GetInt(PrefKeys::Music) == 1 ? soundOn : soundOff);
  ShowPicture(musicButton.get(), prefs.GetInt(PrefKeys::Volume) == 1 ? musicOn : musicOff);
}

void SettingPopup::ShowPicture(engine::ui::Button* button, const engine::ui::Sprite& picture) {
  // An empty sprite leaves the button's present picture in place.
  if (!button || picture.empty()) return;
  if (auto* image = button->gameObject().GetComponent<engine::ui::Image>()) image->sprite = picture;
}

void SettingPopup::SoundBtn() {
  PlayClickOnEffects();  // before the change, so that switching off is heard
  Preferences& prefs = Preferences::Shared();
  // Anything but 1 counts as off, so the tap then switches on.
  const bool on = prefs.GetInt(PrefKeys::Music) != 1;
  prefs.SetInt(PrefKeys::Music, on ? 1 : 0);
  // The extra sounds are not touched here; settingPanelClose starts or stops them by the switch
  // just stored.
  SetEffectsVolume(on ? 1.0f : 0.0f);
  ShowPicture(soundButton.get(), on ? soundOn : soundOff);
}

void SettingPopup::MusicBtn() {
  PlayClickOnEffects();
  Preferences& prefs = Preferences::Shared();
  const bool on = prefs.GetInt(PrefKeys::Volume) != 1;
  prefs.SetInt(PrefKeys::Volume, on ? 1 : 0);
  SetMusicVolume(on ? 1.0f : 0.0f);
  ShowPicture(musicButton.get(), on ? musicOn : musicOff);
}

void SettingPopup::settingPanelOpen() {
  PlayClickOnEffects();
  if (SoundManager* sounds = SoundManager::instance.get()) {
    // Only the loop is silenced; effectSource keeps its volume, so clicks can still be heard in
    // the open panel.
    SetVolume(sounds->loopSource, 0);
    sounds->StopExtraSounds();
  }
  // Opening twice in a row takes one pause only, to match the single Resume in ReleasePause.
  if (!holdsPause_) {
    holdsPause_ = true;
    engine::Engine::Current().clock().Pause();
  }
}

void SettingPopup::settingPanelClose() {
  PlayClickOnEffects();
  if (SoundManager* sounds = SoundManager::instance.get()) {
    // Read again on closing, because SoundBtn may have changed the switch while the panel was
    // open.
    const bool effects = Preferences::Shared().GetInt(PrefKeys::Music) == 1;
    SetVolume(sounds->loopSource, effects ? 1.0f : 0.0f);
    if (effects)
      sounds->PlayExtraSounds();
    else
      sounds->StopExtraSounds();
  }
  ReleasePause();
}

void SettingPopup::HomeBtn() {
  Loading::LoadingScene("MainMenu");
  PlayClickOnEffects();
  ReleasePause();
}

void SettingPopup::OnDisable() {
  // Covers a popup that goes away without its close button, which would otherwise leave the clock
  // paused.
  ReleasePause();
}

void SettingPopup::ReleasePause() {
  // After a close or HomeBtn has given the pause back, the later OnDisable stops here and does not
  // resume a second time.
  if (!holdsPause_) return;
  holdsPause_ = false;
  engine::Engine::Current().clock().Resume();
}

}  // namespace game
