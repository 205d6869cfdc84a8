#pragma once
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "game/menus/panel_action.h"

namespace game {

// The main menu: starts a game in either playing mode and opens and closes
// the menu's panels.
class MainMenuManager : public engine::Component {
 public:
  static inline engine::Ref<MainMenuManager> Instance;
  using Object = engine::Ref<engine::GameObject>;

  Object character, settingPanel, profilePanel, dailyRewardPanel, exitPanel, spinPanel, shopPanel,
      buttons;
  Object collectionPanel;  // the collection book, over the whole menu
  engine::Ref<engine::ui::Text> cointxt, gemsTxt;

  void Awake() override { Instance = this; }
  void Start() override;

  void ShowInterstitial();
  void NextScene(int index);  // a PlayingMode: stores it and goes to the gameplay screen
  void ExitApplication();
  // The panels' buttons, each with a PanelAction.
  void SettingPanel(int index);
  void SpinPanel(int index);
  void ShopPanel(int index);
  void ExitPanel(int index);
  void DailyRewardPanel(int index);
  void ProfilePanel(int index);
  void CollectionPanel(int index);

 private:
  // Opens (0) or closes (1) a panel: the sound, then the objects to show and
  // hide on opening (reversed on closing).
  void Panel(int index, std::initializer_list<Object*> showOnOpen,
             std::initializer_list<Object*> hideOnOpen);
};

}  // namespace game
