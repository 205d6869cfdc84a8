#include <string>

#include "engine/ui/builders.h"
#include "game/contest/reward_script.h"
#include "game/economy/coins_adder.h"
#include "game/economy/shop.h"
#include "game/grownups/grown_up_check.h"
#include "scenes/kit.h"
#include "scenes/parts/menu_panels.h"
#include "scenes/parts/menu_tables.h"
#include "scenes/parts/text_field.h"

namespace scenes {

using engine::GameObject;
using engine::Ref;
using engine::Vec2;
using game::Shop;
namespace ui = engine::ui;

namespace {

constexpr float kPackX[3] = {-290, 0, 290};

// A pack button: its art, what it gives and what it costs.
game::ShopItemInfo& AddPack(GameObject& scroller, const std::string& name, float x,
                            const ui::Sprite& art, const std::string& gives,
                            const std::string& givesIcon, const game::Words& costs,
                            const std::string& costsIcon) {
  ui::Image& image = ui::AddImage(scroller, name, {x, 0}, {250, 250}, art);
  image.preserveAspect = true;
  GameObject& g = image.gameObject();
  auto& pack = g.AddComponent<game::ShopItemInfo>();
  pack.itemBtn = &g.AddComponent<ui::Button>();
  ui::AddImage(g, "GivesIcon", {-70, -160}, {56, 56}, Art(givesIcon)).acceptsTaps = false;
  AddLabel(g, "GivesText", {30, -160}, {170, 60}, gives, 46);
  GameObject& price = ui::AddBox(g, "Price", {0, -235}, {230, 74}, look::kPink).gameObject();
  price.GetComponent<ui::Image>()->acceptsTaps = false;
  if (!costsIcon.empty())
    ui::AddImage(price, "CostsIcon", {-70, 0}, {50, 50}, Art(costsIcon)).acceptsTaps = false;
  AddLabel(price, "CostsText", {costsIcon.empty() ? 0.0f : 25.0f, 0}, {170, 64}, costs, 40,
           engine::Color::White());
  return pack;
}

// An amount with its icon, centred at `at`.
ui::Text& AddAmount(GameObject& parent, const std::string& name, Vec2 at, const std::string& icon) {
  ui::AddImage(parent, name + "Icon", {at.x - 110, at.y}, {90, 90}, Art(icon)).acceptsTaps = false;
  return AddLabel(parent, name, {at.x + 40, at.y}, {200, 100}, "0", 72);
}

GameObject& AddShopPopup(GameObject& panel, Shop& shop, const std::string& name,
                         const game::Words& title, Vec2 size) {
  GameObject& popup = AddPopup(panel, name, title, size, "popup");
  Ref<Shop> s(&shop);
  Ref<GameObject> self(&popup);
  AddCloseButton(popup, [s, self] {
    if (s && self) s->disablePopup(*self);
  });
  return popup;
}

}  // namespace

void AddMenuWallet(GameObject& root, ui::Text& coins, ui::Text& gems) {
  auto& reward = root.AddChild("RewardScript").AddComponent<game::RewardScript>();
  reward.coinTxt = &coins;
  reward.gemsTxt = &gems;
  auto& counter = coins.gameObject().parent()->AddComponent<game::CoinsAdder>();
  counter.coins = &coins;
  reward.coinsAdder = &counter;
}

GameObject& BuildShopPanel(GameObject& canvas, game::MainMenuManager& menu) {
  const MenuTables& tables = MenuTables::Get();
  Ref<game::MainMenuManager> m(&menu);
  GameObject& panel = AddPopup(canvas, "ShopPanel", Say("menu.shop"), {960, 1320});
  AddCloseButton(panel, [m] {
    if (m) m->ShopPanel(game::ClosePanel);
  });
  GameObject& controller = panel.AddChild("Shop");
  auto& shop = controller.AddComponent<Shop>();
  Ref<Shop> s(&shop);

  AddLabel(panel, "CoinsTitle", {0, 410}, {800, 80}, Say("shop.coins_title"), 52, look::kPink);
  GameObject& coinScroller = ui::AddRectObject(panel, "CoinScroller", {0, 220}, {900, 260});
  for (size_t i = 0; i < tables.coinPacks.size() && i < 3; ++i) {
    const auto& p = tables.coinPacks[i];
    auto& pack =
        AddPack(coinScroller, "CoinPack" + std::to_string(i), kPackX[i], p.art,
                std::to_string(p.rewardCoins), "coin", std::to_string(p.requiredGems), "gem");
    pack.GetCoins = true;
    pack.rewardCoins = p.rewardCoins;
    pack.requiredGems = p.requiredGems;
  }
  AddLabel(panel, "GemsTitle", {0, -110}, {800, 80}, Say("shop.gems_title"), 52, look::kPurple);
  GameObject& gemScroller = ui::AddRectObject(panel, "GemScroller", {0, -300}, {900, 260});
  for (size_t i = 0; i < tables.gemPacks.size() && i < 3; ++i) {
    const auto& p = tables.gemPacks[i];
    auto& pack = AddPack(gemScroller, "GemPack" + std::to_string(i), kPackX[i], p.art,
                         std::to_string(p.rewardGems), "gem", Say("shop.free"), "");
    pack.GetGems = true;
    pack.rewardGems = p.rewardGems;
    pack.realPrice = p.realPrice;
  }
  shop.coinScroller = &coinScroller;
  shop.gemsScroller = &gemScroller;

  GameObject& coinPopup =
      AddShopPopup(panel, shop, "GetCoinWihGems", Say("shop.buy_coins"), {820, 640});
  shop.coinTxtGetCoinsPopup = &AddAmount(coinPopup, "CoinAmountText", {0, 110}, "coin");
  AddLabel(coinPopup, "ForText", {0, 20}, {300, 70}, Say("shop.for"), 44, look::kInk, false);
  shop.gemsTxtGetCoinsPopup = &AddAmount(coinPopup, "GemAmountText", {0, -70}, "gem");
  AddArtButton(
      coinPopup, "ConfirmButton", {0, -210}, {380, 130}, "button_wide_green", Say("common.buy"),
      [s] {
        if (s) s->GetReward(game::Shop::CoinPack);
      },
      engine::Color::White());

  GameObject& gemPopup =
      AddShopPopup(panel, shop, "GetGemsWihRealPrice", Say("shop.get_gems"), {820, 760});
  shop.gemsTxtGetGemsPopup = &AddAmount(gemPopup, "GemAmountText", {0, 170}, "gem");
  AddLabel(gemPopup, "PriceLabel", {-140, 60}, {300, 70}, Say("shop.price"), 40, look::kInk, false)
      .align = engine::platform::TextAlign::Right;
  ui::Text& price = AddLabel(gemPopup, "PriceText", {180, 60}, {320, 70}, "0", 44);
  price.align = engine::platform::TextAlign::Left;
  shop.realPriceTxtGetGemsPopup = &price;
  ui::Text& free = AddLabel(gemPopup, "FreeText", {0, -50}, {700, 120}, Say("shop.no_money"), 38,
                            look::kInk, false);
  free.wrap = true;
  AddArtButton(
      gemPopup, "ConfirmButton", {0, -245}, {620, 170}, "button_wide_green", Say("shop.ask"),
      [s] {
        game::GrownUpCheck::Ask([s] {
          if (s) s->GetReward(game::Shop::GemPack);
        });
      },
      engine::Color::White());

  GameObject& notEnough =
      AddShopPopup(panel, shop, "GemsNotEnoughPopup", Say("common.not_enough_gems"), {800, 560});
  ui::Text& hint = AddLabel(notEnough, "MessageText", {0, 20}, {660, 160}, Say("shop.need_gems"),
                            44, look::kInk, false);
  hint.wrap = true;
  Ref<GameObject> ne(&notEnough);
  AddArtButton(
      notEnough, "OkButton", {0, -170}, {380, 130}, "button_wide_green", Say("common.ok"),
      [s, ne] {
        if (s && ne) s->disablePopup(*ne);
      },
      engine::Color::White());
  shop.getCoinsWithGemsPopup = &coinPopup;
  shop.getGemsWithRealPricePopup = &gemPopup;
  shop.gemsNotEnoughPopup = &notEnough;
  return panel;
}

}  // namespace scenes
