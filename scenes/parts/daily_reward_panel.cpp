/*
 * Builds the daily reward popup of the menu and, separately, a tree of item records for the
 * picker. A tile takes its picture, reward kind and item number from MenuTables and keeps a
 * pointer to the picker, so the picker has to exist before the panel is built. The DailyReward
 * component on the panel is handed pointers to what it drives: the tiles, the status and message
 * texts, two message popups and the gift reveal. Button callbacks hold a Ref and check it when
 * tapped. The wearGift callback leaves the gift on the game manager and then opens the design
 * scene.
 */
#include <string>

#include "engine/ui/builders.h"
#include "engine/ui/particle_effect.h"
#include "game/content/content.h"
#include "game/dressup/dress_up_daily_reward.h"
#include "game/economy/daily_reward.h"
#include "game/motion/small_motions.h"
#include "game/state/game_manager.h"
#include "scenes/kit.h"
#include "scenes/parts/menu_panels.h"
#include "scenes/parts/menu_tables.h"
#include "scenes/parts/scene_parts.h"

namespace scenes {

using engine::GameObject;
using engine::Ref;
using engine::Vec2;
namespace ui = engine::ui;

namespace {

// Tiles stand 220 apart across and 290 apart down, so this size leaves gaps of 20 and 40 between
// them.
constexpr Vec2 kTileSize{200, 250};
// Four days on the upper row and three centred below; the loop in BuildDailyRewardPanel stops at
// seven to match.
constexpr Vec2 kTilePlaces[7] = {{-330, 150},  {-110, 150}, {110, 150}, {330, 150},
                                 {-220, -140}, {0, -140},   {220, -140}};

// `day` counts from 0 and must be below both seven and tables.tiles.size(), which the caller's
// loop ensures; the object's name and label show day + 1, so day 0 reads as day 1.
game::RewardPref& AddTile(GameObject& panel, int day, const MenuTables& tables,
                          game::DressUpDailyReward& picker) {
  const MenuTables::DailyTile& entry = tables.tiles[day];
  ui::Image& bg = ui::AddImage(panel, "Day" + std::to_string(day + 1), kTilePlaces[day], kTileSize,
                               tables.defaultImage);
  bg.preserveAspect = true;
  GameObject& g = bg.gameObject();
  auto& tile = g.AddComponent<game::RewardPref>();
  tile.Background = &bg;
  tile.DefaultImage = tables.defaultImage;
  tile.CurrentStreakImage = tables.currentStreakImage;
  tile.tickIcon = tables.tickIcon;
  tile.ClaimBtn = &g.AddComponent<ui::Button>();
  tile.DayText =
      &AddLabel(g, "DayText", {0, 88}, {180, 56}, Say("daily.day").With("day", day + 1), 40);
  ui::Image& item = ui::AddImage(g, "ItemImage", {0, -20}, {150, 150}, entry.art);
  // The picture lies over the tile's button and must let taps through to it.
  item.acceptsTaps = false;
  item.preserveAspect = true;
  tile.ItemImage = &item;
  GameObject& sparkle = ui::AddRectObject(g, "ClaimedParticles", {0, -20}, {20, 20});
  auto& effect = sparkle.AddComponent<ui::ParticleEffect>();
  // The burst waits for a Play call instead of going off whenever the tile is shown.
  effect.playOnEnable = false;
  effect.count = 22;
  effect.size = 34;
  tile.claimedParticles = &effect;
  // The cast has no range check, so the table's numbers must follow the order of
  // DailyRewardSelectedItem.
  tile.rewarditem = static_cast<game::DailyRewardSelectedItem>(entry.rewardItem);
  tile.id = entry.item;
  tile.picker = &picker;
  tile.itemPicture = entry.art;
  return tile;
}

// A small popup inside the panel with a message and one button that closes it.
GameObject& AddMessagePopup(GameObject& panel, const std::string& name, const game::Words& title,
                            const game::Words& message, const std::string& buttonName,
                            const game::Words& buttonLabel, ui::Text** text) {
  GameObject& popup = AddPopup(panel, name, title, {800, 560}, "popup");
  AddPicture(popup, "Picture", {0, 60}, 120, "glyph_calendar");
  ui::Text& label =
      AddLabel(popup, "MessageText", {0, -50}, {660, 120}, message, 44, look::kInk, false);
  label.wrap = true;
  // Callers that change the message later pass `text` to receive the label; those with a fixed
  // message pass null.
  if (text) *text = &label;
  Ref<GameObject> self(&popup);
  auto close = [self] {
    if (GameObject* g = self.get()) g->SetActive(false);
  };
  AddArtButton(popup, buttonName, {0, -170}, {380, 130}, "button_wide_green", buttonLabel, close,
               engine::Color::White());
  // A popup whose own button is already called CloseButton gets no second one; both popups built
  // here use other names and so have two ways to close.
  if (buttonName != "CloseButton") AddCloseButton(popup, close);
  return popup;
}

// The reveal of a claimed gift: the gift big with its name; a new gift can
// be worn at once, one owned already pays its coins instead.
void BuildGiftReveal(GameObject& panel, game::DailyReward& reward) {
  GameObject& popup = AddPopup(panel, "GiftRevealPopup", Say("daily.you_won"), {820, 940}, "popup");
  ui::Image& picture = AddPicture(popup, "GiftPicture", {0, 140}, 340, "");
  reward.giftPicture = &picture;
  reward.giftName = &AddLabel(popup, "GiftNameText", {0, -90}, {720, 90}, "", 60, look::kPink);
  Ref<GameObject> self(&popup);
  auto close = [self] {
    if (GameObject* g = self.get()) g->SetActive(false);
  };
  Ref<game::DailyReward> r(&reward);
  reward.wearItButton =
      &AddArtButton(
           popup, "WearItButton", {0, -320}, {420, 150}, "button_wide_green", Say("daily.wear_it"),
           [r] {
             if (r) r->WearGift();
           },
           engine::Color::White())
           .gameObject();
  // The group is centred at -230 and its OK button sits 90 lower, at -320, exactly where the wear
  // button is. The two are alternatives, so only one of them may be shown at a time.
  GameObject& coins = ui::AddRectObject(popup, "GiftCoins", {0, -230}, {720, 300});
  AddPicture(coins, "Coin", {-300, 40}, 80, "coin");
  AddLabel(coins, "GiftCoinsText", {50, 40}, {600, 90}, Say("daily.owned_coins"), 40, look::kInk,
           false)
      .wrap = true;
  AddArtButton(coins, "OkButton", {0, -90}, {380, 130}, "button_wide_green", Say("common.ok"),
               close, engine::Color::White());
  reward.giftCoins = &coins;
  AddCloseButton(popup, close);
  reward.giftReveal = &popup;
}

}  // namespace

GameObject& BuildDailyRewardPanel(GameObject& canvas, const MenuControllers& controllers) {
  const MenuTables& tables = MenuTables::Get();
  Ref<game::MainMenuManager> m(&controllers.menu);
  GameObject& panel = AddPopup(canvas, "DailyRewardPanel", Say("daily.title"), {960, 1200});
  AddCloseButton(panel, [m] {
    if (m) m->DailyRewardPanel(game::ClosePanel);
  });
  auto& reward = panel.AddComponent<game::DailyReward>();
  reward.Status = &AddLabel(panel, "StatusText", {0, 360}, {520, 100}, "", 72, look::kPink);
  // Shares its centre with the status text, so that the sparkles at -290 and 290 flank the words.
  GameObject& indicate = ui::AddRectObject(panel, "Indicate", {0, 360}, {620, 100});
  for (float x : {-290.0f, 290.0f}) {
    ui::Image& sparkle = ui::AddImage(indicate, x < 0 ? "SparkleLeft" : "SparkleRight", {x, 0},
                                      {80, 80}, Art("sparkle"));
    sparkle.acceptsTaps = false;
    sparkle.gameObject().AddComponent<game::ScalePingPong>();
  }
  indicate.SetActive(false);
  reward.Indicate = &indicate;
  // Tiles are added in day order, so entry 0 of rewardPref is day 1. A table with fewer than seven
  // rows gives fewer tiles, and rows past the seventh are ignored.
  for (int day = 0; day < 7 && day < static_cast<int>(tables.tiles.size()); ++day)
    reward.rewardPref.emplace_back(&AddTile(panel, day, tables, controllers.picker));
  ui::Text& hint =
      AddLabel(panel, "HintText", {0, -400}, {820, 120}, Say("daily.hint"), 42, look::kInk, false);
  hint.wrap = true;
  ui::Text* info = nullptr;
  // Built with an empty message; the label comes back through `info` so that DailyReward can fill
  // it in.
  reward.Popup_info = &AddMessagePopup(panel, "InfoPopup", Say("daily.not_yet"), "", "OkButton",
                                       Say("common.ok"), &info);
  reward.infoText = info;
  reward.PopupReward =
      &AddMessagePopup(panel, "PopupReward", Say("daily.gift_title"), Say("daily.gift_ready"),
                       "ClaimButton", Say("daily.yay"), nullptr);
  BuildGiftReveal(panel, reward);
  reward.wallet = &controllers.reward;
  reward.wearGift = [m](game::DressUpSelectedItem category, int index) {
    // The choice is stored before the scene change, on the manager that outlives this scene.
    // Without a manager the design scene still opens, but no gift is passed on.
    if (game::GameManager* manager = PersistentGameManager()) {
      manager->wearCategory = static_cast<int>(category);
      manager->wearIndex = index;
    }
    if (m) m->NextScene(game::DesignMode);
  };
  return panel;
}

game::DressUpDailyReward& BuildDailyRewardPicker(GameObject& root) {
  const game::Catalogue& catalogue = game::Content::Get().catalogue();
  GameObject& object = root.AddChild("DressUpDailyReward");
  auto& picker = object.AddComponent<game::DressUpDailyReward>();
  for (int c = 0; c < game::kDailyRewardCategoryCount; ++c) {
    // Two numberings meet here: `c` counts the daily reward categories and indexes scrollers,
    // while `category` is the matching dress-up category and indexes the catalogue and the names.
    const int category =
        static_cast<int>(game::DressUpCategoryOf(static_cast<game::DailyRewardSelectedItem>(c)));
    const std::string name(game::kCategoryNames[category]);
    GameObject& holder = object.AddChild(name + "Scroller");
    const auto& items = catalogue.categories[category];
    for (size_t i = 0; i < items.size(); ++i) {
      // One child per catalogue item, in catalogue order, so child i of a holder describes item i.
      // The children carry only lock and price data and no picture.
      auto& info =
          holder.AddChild("Item_" + name + "_" + std::to_string(i)).AddComponent<game::ItemInfo>();
      info.isLocked = items[i].locked;
      info.videoLock = items[i].video;
      info.coinLock = items[i].coins;
      info.gemsLock = items[i].gems;
      info.dailyRewardLock = items[i].daily;
      info.requiredCoins = items[i].coinPrice;
      info.requiredGems = items[i].gemPrice;
    }
    picker.scrollers[c] = &holder;
  }
  return picker;
}

}  // namespace scenes
