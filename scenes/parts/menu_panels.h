#pragma once
#include <functional>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "game/contest/reward_script.h"
#include "game/dressup/dress_up_daily_reward.h"
#include "game/grownups/grown_ups_corner.h"
#include "game/menus/main_menu_manager.h"

namespace scenes {

// The main menu's controllers that its panels are wired to.
struct MenuControllers {
  game::MainMenuManager& menu;
  game::RewardScript& reward;        // the wallet labels the shop and the spin pay through
  game::DressUpDailyReward& picker;  // unlocks the daily reward's items
};

// The main menu's panels, each built in its own file and wired to the menu's
// controllers; each returns the panel object (hidden) that the menu shows.
engine::GameObject& BuildDailyRewardPanel(engine::GameObject& canvas,
                                          const MenuControllers& controllers);
engine::GameObject& BuildShopPanel(engine::GameObject& canvas, const MenuControllers& controllers);
// The shop's panel "ShopPanel" (hidden), paying through `reward`, whose close
// button calls `close`; the main menu's and the gameplay screen's are the
// same shop.
engine::GameObject& BuildShop(engine::GameObject& canvas, game::RewardScript& reward,
                              std::function<void()> close);
engine::GameObject& BuildSpinPanel(engine::GameObject& canvas, const MenuControllers& controllers);
// The spin machine's panel "SpinPanel" (hidden), paying through `reward`,
// whose back button calls `close`; the main menu's and the gameplay screen's
// are the same machine.
engine::GameObject& BuildSpinMachine(engine::GameObject& canvas, game::RewardScript& reward,
                                     std::function<void()> close);
engine::GameObject& BuildSettingPanel(engine::GameObject& canvas,
                                      const MenuControllers& controllers);
// The collection book "CollectionPanel" (hidden), over the whole menu.
engine::GameObject& BuildCollectionPanel(engine::GameObject& canvas,
                                         const MenuControllers& controllers);
// The grown-ups' corner "GrownUpsCornerPanel" (hidden), which the settings'
// "GrownUpsCornerButton" opens behind the grown-up check.
game::GrownUpsCorner& BuildGrownUpsCorner(engine::GameObject& canvas);

// The player's profile: its badge on the menu's profile panel and its
// editor over the whole menu, which opens by itself at the first start.
void BuildProfile(engine::GameObject& root, engine::GameObject& canvas,
                  game::MainMenuManager& menu);

// The background music "BgSound": one copy plays across every scene.
void AddBackgroundMusic(engine::GameObject& root);

// The menu's reward controller on the balance labels, with the coin counter
// that shows coins landing; the shop and the spin machine pay through it.
game::RewardScript& AddMenuWallet(engine::GameObject& root, engine::ui::Text& coins,
                                  engine::ui::Text& gems);

// The daily-reward item picker with its copies of the reward categories'
// items, built from the gameplay screen's catalogue (data only: nothing of it
// is drawn or tapped).
game::DressUpDailyReward& BuildDailyRewardPicker(engine::GameObject& root);

}  // namespace scenes
