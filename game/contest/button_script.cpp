/*
 * Answers the buttons of the dressing screen by showing and hiding its panels, and runs the move
 * from dressing to a contest. preview() opens the submit popup or the picture panel depending on
 * the playing mode; startBattle() then leads through the versus panel to the scoring. Objects the
 * screen refers to are tested before use, so a missing one skips its step. What one method hides,
 * its counterpart has to show again.
 */
#include "game/contest/button_script.h"

#include "engine/core/engine.h"
#include "game/ads/ads_manager.h"
#include "game/contest/scoring_and_comparing.h"
#include "game/contest/vs_anim_play.h"
#include "game/dressup/dress_up.h"
#include "game/menus/sound_manager.h"
#include "game/state/loading.h"
#include "game/state/saturating.h"
#include "game/state/save_data.h"
#include "game/state/screen_numbers.h"
#include "game/state/tarvin_save_load.h"

namespace game {

using engine::GameObject;

namespace {
// The submit popup closes this long before the versus panel opens.
constexpr float kSubmitCloseSeconds = 0.1f;
constexpr float kEmojiSeconds = 4;  // the emoji burst shows this long

engine::Tweens& Tweens() {
  return engine::Engine::Current().tweens();
}
// Gives -1 while there is no save data.
int CurrentPlayingMode() {
  SaveData* data = SaveData::Instance.get();
  return data ? data->playingMode : -1;
}
}  // namespace

// In any other mode, or without save data, the archives button keeps the state it already has.
void ButtonScript::Start() {
  ReloadGame();
  int mode = CurrentPlayingMode();
  if (mode == ContestMode) Show(archivesBtn, false);
  if (mode == DesignMode) Show(archivesBtn, true);
}

void ButtonScript::Update() {
  engine::ui::Image* tint = colorImage.get();
  engine::ui::Slider* slider = colorSlider.get();
  // The slider owns the opacity: a value of 0.8 gives an alpha of 0.4. It is written on each
  // update, so the alpha of a colour set by ColorChange() lasts only until the next one.
  if (tint && slider) tint->color.a = slider->value() * 0.5f;
}

void ButtonScript::ShowInterstitial() {
  RequestInterstitial(InterstitialCaller::GameplayScreen);
}

void ButtonScript::preview() {
  int mode = CurrentPlayingMode();
  // Leaves before anything is hidden, because in another mode no panel would open to bring the
  // controls back.
  if (mode != ContestMode && mode != DesignMode) return;
  Show(buttons, false);
  Show(gemsBar, false);
  Show(coinsBar, false);
  Show(allScrollers, false);
  if (mode == ContestMode) {
    Show(submitPopUp, true);
  } else {
    Show(pictureTakingPanel, true);
    if (character) Tweens().LocalMove(*character, InPlane(kPlayerDressingAt), kDollStepSeconds);
  }
}

void ButtonScript::startBattle() {
  ShowInterstitial();
  PlaySound(&SoundManager::LetsPlay);
  StartCoroutine(Battle());
}

// A coroutine: each co_await hands control back to the engine, and the screen may have changed by
// the time it resumes. That is why the save data and the screen's objects are looked up again
// after the waits and not held across them.
engine::Routine ButtonScript::Battle() {
  using engine::Wait;
  if (SaveData* data = SaveData::Instance.get())
    data->PlayMatches = SaturatingAdd(data->PlayMatches, 1);
  Show(submitPopUp, false);
  co_await Wait(kSubmitCloseSeconds);
  Show(vsPanel, true);
  // Started, not awaited: it runs beside this routine while the versus panel is up. The opponent's
  // name is copied to its label only after that wait.
  if (VsAnimPlay* vs = versus.get()) StartCoroutine(vs->chooseOppoData());
  co_await Wait(kVersusSeconds);
  Show(vsPanel, false);
  if (character) Tweens().LocalMove(*character, InPlane(kPlayerOnStage), kDollMoveSeconds);
  if (oppo_Character)
    Tweens().LocalMove(*oppo_Character, InPlane(kOpponentOnStage), kDollMoveSeconds);
  Show(scoringPanel, true);
  DressUp* dress = dressup.get();
  SaveData* data = SaveData::Instance.get();
  if (dress && dress->oppoNameTxt && data) dress->oppoNameTxt->text = data->OpponentName;
  // The comparison also runs on its own, so SaveGame() below does not wait for it to finish.
  if (ScoringAndComparing* sheet = scoring.get()) StartCoroutine(sheet->Comparing());
  SaveGame();
}

void ButtonScript::FlipCharacter() {
  // Face() sets flipIndex, so successive calls alternate: 0 mirrors the doll and leaves 1, and 1
  // turns it back and leaves 0.
  if (flipIndex == 0)
    Face(true);
  else if (flipIndex == 1)
    Face(false);
  SaveGame();
}

void ButtonScript::Face(bool mirrored) {
  // A negative x scale mirrors the doll while y and z keep its size. The tween is so short that
  // the turn looks immediate.
  if (character)
    Tweens().Scale(*character, {mirrored ? -kDollScale : kDollScale, kDollScale, kDollScale},
                   0.01f);
  flipIndex = mirrored ? 1 : 0;
  // Records the side in the loaded character. Nothing is saved here, so the caller has to call
  // SaveGame() afterwards, as FlipCharacter() does.
  if (auto* saver = Tarvin_SaveLoad::Instance.get()) saver->char_loaded->isCharacterFlip = mirrored;
}

void ButtonScript::disablePopup(GameObject& popup) {
  ShowInterstitial();
  const std::pair<const char*, Object*> popups[] = {
      {"ItemUnlockWithCoinOrVideoPopup", &coinUnlockPopUp},
      {"CoinNotEnoughPopup", &enoughCoinPopUp},
      {"ItemUnlockWithGemsOrVideoPopup", &gemsUnlockPopUp},
      {"GemsNotEnoughPopup", &enoughGemsPopUp},
      {"ItemUnlockWithVideoPopup", &videoUnlockPopUp},
      {"ItemUnlockFromDailyRewardPopup", &itemUnlockDailyRewardPopUp},
      {"ResetItemsPopup", &itemsResetPopUp}};
  // The popup is recognised by its object's name, so renaming the object means changing the list
  // above. An unlisted name closes nothing, though the interstitial has been requested by then.
  for (const auto& [name, field] : popups)
    if (popup.name() == name) {
      Show(*field, false);
      return;
    }
}

void ButtonScript::OnResetPopUp() {
  Show(itemsResetPopUp, true);
}

void ButtonScript::Retry(int index) {
  PlayCheer(0);
  // Undoes the contest branch of preview(): the same controls return and the submit popup closes.
  if (index == BackToDressing) {
    Show(buttons, true);
    Show(gemsBar, true);
    Show(coinsBar, true);
    Show(submitPopUp, false);
    Show(allScrollers, true);
  } else if (index == ResetLook) {
    if (DressUp* d = dressup.get()) {
      DressBareLook(*d, *d, true);
      // The doll no longer wears what the item bar shows as chosen.
      d->ClearSelection();
    }
    Show(itemsResetPopUp, false);
  }
  SaveGame();
}

void ButtonScript::NextScene(const std::string& sceneName) {
  SaveGame();
  Loading::LoadingScene(sceneName);
}

// Opening and closing must list the same objects. The doll is hidden as well, unlike in preview(),
// and the interstitial is requested only on closing.
void ButtonScript::SpinPanel(int index) {
  if (index == OpenPanel) {
    PlaySound(&SoundManager::buttonClick);
    Show(buttons, false);
    Show(spinPanel, true);
    Show(character, false);
    Show(allScrollers, false);
  } else if (index == ClosePanel) {
    ShowInterstitial();
    PlaySound(&SoundManager::crossBtnClick);
    Show(buttons, true);
    Show(spinPanel, false);
    Show(character, true);
    Show(allScrollers, true);
  }
}

// Turns 0 to 255 components into the 0 to 1 range: preset 0 becomes about (0.27, 1, 0.42) with
// alpha 0. An index outside the table gives transparent black.
engine::Color TintPreset(int index) {
  static const int presets[kTintPresetCount][4] = {
      {68, 255, 108, 0}, {250, 118, 255, 0}, {74, 193, 255, 0}, {168, 110, 255, 0}};
  if (index < 0 || index >= kTintPresetCount) return {0, 0, 0, 0};
  const int* p = presets[index];
  // The float divisor matters: with integers, 68 / 255 would be 0.
  return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
}

void ButtonScript::ColorChange(int index) {
  // The range is tested here too, so that a bad index leaves the present colour alone where
  // TintPreset() would return black.
  if (index < 0 || index >= kTintPresetCount || !colorImage) return;
  colorImage->color = TintPreset(index);
}

void ButtonScript::OnEmojiParticle() {
  if (DressUp* d = dressup.get()) Show(d->emojiParticle, true);
  // The delayed call looks dressup up again, as it may be gone when the time is over.
  Invoke([this] { OffEmojiParticle(); }, kEmojiSeconds);
}

// Closes what the design branch of preview() opened. A control hidden there must also be shown
// here, or it stays hidden after the panel closes.
void ButtonScript::offPictureTakingPanel() {
  ShowInterstitial();
  PlaySound(&SoundManager::crossBtnClick);
  Show(buttons, true);
  Show(character, true);
  Show(allScrollers, true);
  Show(gemsBar, true);  // hidden by preview(); the wallet comes back with the rest
  Show(coinsBar, true);
  Show(pictureTakingPanel, false);
  // Back to where the panel found it (and where the screen puts it), so that
  // opening and closing the panel never moves the doll for good.
  if (character) Tweens().LocalMove(*character, InPlane(kPlayerDressingAt), kDollStepSeconds);
}

void ButtonScript::OffEmojiParticle() {
  if (DressUp* d = dressup.get()) Show(d->emojiParticle, false);
}

}  // namespace game
