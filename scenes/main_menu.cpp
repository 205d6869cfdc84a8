/*
 * Builds the main menu's object tree under the given root: the shared components first, then the
 * canvas with its background, logo, wallet bars and doll, and last the buttons and the panels they
 * open. The MainMenuManager ties it together, as the builder writes the finished objects into its
 * fields and the buttons call back into it. A table of entries drives the round buttons, pairing
 * each with the manager method that opens its panel and the field that keeps it.
 */
#include <string>

#include "engine/ui/builders.h"
#include "game/ads/inter_ad_calling.h"
#include "game/content/content.h"
#include "game/menus/main_menu_manager.h"
#include "game/state/game_manager.h"
#include "game/state/save_data.h"
#include "scenes/doll.h"
#include "scenes/kit.h"
#include "scenes/parts/menu_panels.h"
#include "scenes/parts/scene_parts.h"
#include "scenes/scenes.h"

namespace scenes {

using engine::GameObject;
using engine::Ref;
using game::MainMenuManager;
namespace ui = engine::ui;

namespace {
// MainMenuManager::NextScene keeps the stored playing mode for any index but
// the two modes'.
constexpr int kKeepPlayingMode = 2;
}  // namespace

void BuildMainMenu(GameObject& root) {
  const game::Content& content = game::Content::Get();
  // Whatever way led back here, no show goes on.
  if (game::GameManager* manager = PersistentGameManager()) manager->inShow = false;
  AddSaveComponents(root);
  AddGrownUpCheck(root);
  AddSoundManager(root);
  game::DressUpDailyReward& picker = BuildDailyRewardPicker(root);
  AddBackgroundMusic(root);
  auto& menu = root.AddChild("MainMenuManager").AddComponent<MainMenuManager>();
  // The button actions below copy this Ref and test it before each call, because they stay with
  // the buttons after this function has returned.
  Ref<MainMenuManager> m(&menu);

  GameObject& canvas = AddCanvas(root);
  const auto& backgrounds = content.catalogue().Items(game::DressUpSelectedItem::bg);
  // The second background of the catalogue is shown; with fewer than two, the empty sprite makes
  // AddBackground draw its plain coloured box.
  AddBackground(canvas, "Background",
                backgrounds.size() > 1 ? backgrounds[1].picture : ui::Sprite());
  ui::Sprite logo = Art("logo");
  if (logo.empty())
    AddLabel(canvas, "Title", {0, 700}, {900, 160}, Say("menu.title"), 96);
  else
    ui::AddImage(canvas, "Logo", {0, 690}, {760, 300}, logo).acceptsTaps = false;

  ui::Text* coins = nullptr;
  ui::Text* gems = nullptr;
  AddWalletBar(canvas, "CoinsBar", {-340, 880}, "coin", "CoinsText", &coins);
  AddWalletBar(canvas, "GemsBar", {340, 880}, "gem", "GemsText", &gems);
  menu.cointxt = coins;
  menu.gemsTxt = gems;
  // Both AddWalletBar calls must come before this line: they fill the two label pointers, which
  // start null and are dereferenced here.
  const MenuControllers controllers{menu, AddMenuWallet(root, *coins, *gems), picker};

  BuiltDoll doll =
      BuildDoll(canvas, "Character", content.catalogue(), {0, 40}, kMenuDollScale, true);
  menu.character = doll.root;

  GameObject& buttons = AddLayer(canvas, "Buttons");
  menu.buttons = &buttons;
  // The mode buttons stay above the strip at the canvas's foot where the
  // small banner advert shows: a contest and a fashion show side by side,
  // design below them.
  AddArtButton(buttons, "ContestModeButton", {-255, -520}, {500, 170}, "button_wide",
               Say("menu.contest"), [m] {
                 if (m) m->NextScene(game::ContestMode);
               });
  // A show is no playing mode: the running game is told it is in one, and
  // the stored mode stays as it is.
  AddArtButton(buttons, "ShowModeButton", {255, -520}, {500, 170}, "button_wide_green",
               Say("menu.show"), [m] {
                 // The flag is set before NextScene, so it is already in place when the scene
                 // change is asked for.
                 if (game::GameManager* manager = PersistentGameManager()) manager->inShow = true;
                 if (m) m->NextScene(kKeepPlayingMode);
               });
  // Its top edge is at -710 + 85 = -625, 20 units below the bottom of the two buttons above (-520
  // - 85 = -605).
  AddArtButton(
      buttons, "DesignModeButton", {0, -710}, {620, 170}, "button_wide_blue", Say("menu.design"),
      [m] {
        if (m) m->NextScene(game::DesignMode);
      },
      look::kPurple);
  // One row per round button; without a build function the loop makes a plain popup itself.
  struct Entry {
    const char* button;
    const char* art;
    void (MainMenuManager::*panel)(int);
    Ref<GameObject> MainMenuManager::*field;
    const char* panelName;
    game::Words title;
    float x, y;
    GameObject& (*build)(GameObject& canvas,
                         const MenuControllers& controllers) = nullptr;  // its own panel file
  };
  // Two columns at x -440 and 440 with rows 180 apart, so the 150-unit buttons keep gaps of 30.
  const Entry entries[] = {
      {"SettingsButton", "icon_settings", &MainMenuManager::SettingPanel,
       &MainMenuManager::settingPanel, "SettingPanel", Say("menu.settings"), -440, 700,
       BuildSettingPanel},
      {"ProfileButton", "icon_profile", &MainMenuManager::ProfilePanel,
       &MainMenuManager::profilePanel, "ProfilePanel", Say("menu.profile"), -440, 520},
      {"DailyRewardButton", "icon_daily", &MainMenuManager::DailyRewardPanel,
       &MainMenuManager::dailyRewardPanel, "DailyRewardPanel", Say("menu.daily"), 440, 520,
       BuildDailyRewardPanel},
      {"SpinButton", "icon_spin", &MainMenuManager::SpinPanel, &MainMenuManager::spinPanel,
       "SpinPanel", Say("menu.spin"), 440, 340, BuildSpinPanel},
      {"ShopButton", "icon_shop", &MainMenuManager::ShopPanel, &MainMenuManager::shopPanel,
       "ShopPanel", Say("menu.shop"), 440, 700, BuildShopPanel},
      {"ExitButton", "icon_exit", &MainMenuManager::ExitPanel, &MainMenuManager::exitPanel,
       "ExitPanel", Say("menu.exit"), -440, 340},
      {"CollectionButton", "icon_collection", &MainMenuManager::CollectionPanel,
       &MainMenuManager::collectionPanel, "CollectionPanel", Say("book.title"), 440, 160,
       BuildCollectionPanel},
  };
  for (const Entry& e : entries) {
    // Copied out of the entry because the actions outlive the local table; capturing `e` by
    // reference would dangle.
    auto panel = e.panel;
    ui::Button& open = AddArtButton(
        buttons, e.button, {e.x, e.y}, {150, 150}, e.art, "",
        [m, panel] {
          // The same method opens and closes the panel, and its argument tells which.
          if (m) (m.get()->*panel)(game::OpenPanel);
        },
        look::kPurple);
    // Escape on the menu itself asks whether to leave.
    open.back = e.panel == &MainMenuManager::ExitPanel;
    if (e.build) {
      // Such a panel brings its own contents and close button, as BuildCollectionPanel does, so
      // the rest of the loop is skipped.
      menu.*e.field = &e.build(canvas, controllers);
      continue;
    }
    // Compared as a std::string, since == on two char pointers would compare addresses.
    bool exit = std::string(e.panelName) == "ExitPanel";
    GameObject& popup = AddPopup(canvas, e.panelName, e.title,
                                 exit ? engine::Vec2{820, 560} : engine::Vec2{900, 1200});
    AddCloseButton(popup, [m, panel] {
      if (m) (m.get()->*panel)(game::ClosePanel);
    });
    if (exit) {
      AddPicture(popup, "Picture", {0, 50}, 130, "glyph_exit");
      AddArtButton(popup, "ConfirmButton", {0, -120}, {380, 150}, "button_wide", Say("common.yes"),
                   [m] {
                     if (m) m->ExitApplication();
                   });
      popup.AddComponent<game::HandelBigBanner>();  // the medium banner above it while it is up
    }
    menu.*e.field = &popup;
  }
  // Comes after the loop, which has set menu.profilePanel by then.
  BuildProfile(root, canvas, menu);
}

}  // namespace scenes
