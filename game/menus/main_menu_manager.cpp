/*
 * Fills in the menu's coin and gem counts and answers its buttons. The panel methods differ only
 * in the objects they hand to Panel, which shows one group and hides the other on opening and does
 * the reverse on closing. A mode button records the mode, asks for the gameplay scene and saves.
 */
#include "game/menus/main_menu_manager.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/ads/ads_manager.h"
#include "game/menus/sound_manager.h"
#include "game/state/loading.h"
#include "game/state/save_data.h"
#include "game/state/tarvin_save_load.h"

namespace game {

namespace {
// A mode button asks for an interstitial this long after it is tapped.
constexpr float kModeInterstitialSeconds = 1;
}  // namespace

void MainMenuManager::Start() {
  ReloadGame();
  SaveData* data = SaveData::Instance.get();
  // Without save data the two counts keep the text they already have.
  if (!data) return;
  if (cointxt) cointxt->text = std::to_string(data->Coins);
  if (gemsTxt) gemsTxt->text = std::to_string(data->Gems);
}

void MainMenuManager::ShowInterstitial() {
  RequestInterstitial(InterstitialCaller::MainMenu);
}

void MainMenuManager::NextScene(int index) {
  SaveData* data = SaveData::Instance.get();
  // Any other index leaves playingMode as it was, but the gameplay scene is loaded all the same.
  // The mode is set before SaveGame below, so that the save can include it.
  if (data && (index == ContestMode || index == DesignMode)) data->playingMode = index;
  Invoke([this] { ShowInterstitial(); }, kModeInterstitialSeconds);
  PlaySound(&SoundManager::buttonClick);
  Loading::LoadingScene("GamePlay");
  SaveGame();
}

void MainMenuManager::ExitApplication() {
  PlaySound(&SoundManager::buttonClick);
  engine::Log("exit");
  engine::Engine::Current().RequestQuit();
}

void MainMenuManager::Panel(int index, std::initializer_list<Object*> showOnOpen,
                            std::initializer_list<Object*> hideOnOpen) {
  if (index != OpenPanel && index != ClosePanel) return;
  const bool open = index == OpenPanel;
  if (open) {
    PlaySound(&SoundManager::buttonClick);
  } else {
    // Only closing asks for an interstitial; opening just plays its click.
    ShowInterstitial();
    PlaySound(&SoundManager::crossBtnClick);
  }
  for (Object* o : showOnOpen) Show(*o, open);
  // For the shop, 0 shows shopPanel and hides buttons, and 1 hides shopPanel and brings buttons
  // back.
  for (Object* o : hideOnOpen) Show(*o, !open);
}

void MainMenuManager::SettingPanel(int index) {
  Panel(index, {&settingPanel}, {});
}
void MainMenuManager::SpinPanel(int index) {
  Panel(index, {&spinPanel}, {&character, &buttons});
}
void MainMenuManager::ShopPanel(int index) {
  Panel(index, {&shopPanel}, {&buttons});
}
void MainMenuManager::ExitPanel(int index) {
  Panel(index, {&exitPanel}, {});
}
void MainMenuManager::DailyRewardPanel(int index) {
  Panel(index, {&dailyRewardPanel}, {});
}
void MainMenuManager::ProfilePanel(int index) {
  Panel(index, {&profilePanel}, {});
}
void MainMenuManager::CollectionPanel(int index) {
  Panel(index, {&collectionPanel}, {&buttons, &character});
}

}  // namespace game
