/*
 * Builds the shop with its purchase popups and wires them to the game's economy components.
 * BuildShop makes a Shop and a GemPurchases that share one RewardScript, fills two rows of pack
 * buttons from MenuTables, then hands Shop the rows, labels and popups it works with. Taps come
 * back into Shop through a Ref that is tested first: the confirm buttons call GetReward with the
 * kind of pack, and the shop's own popups close through disablePopup. GemPurchases and its result
 * popup hang on the canvas instead of the panel, so hiding the panel does not hide them.
 */
#include <string>

#include "engine/ui/builders.h"
#include "game/contest/reward_script.h"
#include "game/economy/coins_adder.h"
#include "game/economy/gem_purchases.h"
#include "game/economy/shop.h"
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

// Centres of the packs in a row. A step of 290 leaves 20 between price boxes 270 wide and 40
// between pictures 250 wide. The loops in BuildShop index this array and stop at three, so a
// fourth pack needs an entry here and a new limit there.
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
  // The price: the store's for gems, "10 gems" with the gem beside it for coins.
  GameObject& price = ui::AddBox(g, "Price", {0, -240}, {270, 104}, look::kPink).gameObject();
  price.GetComponent<ui::Image>()->acceptsTaps = false;
  if (!costsIcon.empty())
    ui::AddImage(price, "CostsIcon", {-100, 0}, {50, 50}, Art(costsIcon)).acceptsTaps = false;
  // Without an icon the price is centred and may use 250 of the box's 270. With one it moves 25 to
  // the right and narrows to 206, so it runs from -78 to 128 and starts about where the icon ends,
  // at -75.
  ui::Text& cost =
      AddLabel(price, "CostsText", {costsIcon.empty() ? 0.0f : 25.0f, 0},
               {costsIcon.empty() ? 250.0f : 206.0f, 96}, costs, 38, engine::Color::White());
  cost.wrap = true;
  return pack;
}

// An amount with its icon, centred at `at`.
ui::Text& AddAmount(GameObject& parent, const std::string& name, Vec2 at, const std::string& icon) {
  // The icon reaches from 155 to 65 left of `at`, and the label from 60 left to 140 right, which
  // keeps the pair roughly centred without overlapping.
  ui::AddImage(parent, name + "Icon", {at.x - 110, at.y}, {90, 90}, Art(icon)).acceptsTaps = false;
  return AddLabel(parent, name, {at.x + 40, at.y}, {200, 100}, "0", 72);
}

// The close button goes through Shop::disablePopup instead of hiding the popup itself, so closing
// stays in Shop's hands. It holds a Ref to the shop and one to the popup and does nothing unless
// both are set.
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

// The note of what came of a purchase, over the shop (a pending payment's
// approval may come after the shop is closed).
void AddPurchaseResult(GameObject& canvas, game::GemPurchases& purchases) {
  GameObject& popup = AddPopup(canvas, "PurchaseResultPopup", Say("purchase.title"), {820, 700});
  Ref<GameObject> self(&popup);
  // One action serves both the OK button and the close button. It only hides the popup, so the
  // same object can be shown again for a later purchase, and it needs no Shop.
  auto close = [self] {
    if (self) self->SetActive(false);
  };
  purchases.resultPopup = &popup;
  ui::Image& gem = ui::AddImage(popup, "ResultGem", {0, 110}, {120, 120}, Art("gem"));
  gem.acceptsTaps = false;
  purchases.resultGem = &gem.gameObject();
  purchases.resultTxt =
      &AddLabel(popup, "PurchaseResultText", {0, -40}, {700, 170}, "", 42, look::kInk, false);
  purchases.resultTxt->wrap = true;
  AddArtButton(popup, "OkButton", {0, -230}, {380, 130}, "button_wide_green", Say("common.ok"),
               close, engine::Color::White());
  AddCloseButton(popup, close);
}

}  // namespace

game::RewardScript& AddMenuWallet(GameObject& root, ui::Text& coins, ui::Text& gems) {
  auto& reward = root.AddChild("RewardScript").AddComponent<game::RewardScript>();
  reward.coinTxt = &coins;
  reward.gemsTxt = &gems;
  // The counter sits on the object that holds the coin label, so `coins` must already have a
  // parent when this is called.
  auto& counter = coins.gameObject().parent()->AddComponent<game::CoinsAdder>();
  counter.coins = &coins;
  reward.coinsAdder = &counter;
  return reward;
}

// The shop as the main menu uses it: closing asks MainMenuManager to close its shop panel instead
// of hiding the panel directly.
GameObject& BuildShopPanel(GameObject& canvas, const MenuControllers& controllers) {
  Ref<game::MainMenuManager> m(&controllers.menu);
  return BuildShop(canvas, controllers.reward, [m] {
    if (m) m->ShopPanel(game::ClosePanel);
  });
}

// The caller supplies the wallet and decides, through `close`, what leaving the shop does.
// GemPurchases has to exist before the gem packs are added, because each of them registers its
// product there.
GameObject& BuildShop(GameObject& canvas, game::RewardScript& reward, std::function<void()> close) {
  const MenuTables& tables = MenuTables::Get();
  GameObject& panel = AddPopup(canvas, "ShopPanel", Say("menu.shop"), {960, 1320});
  // `close` is moved into the button here and must not be used further down.
  AddCloseButton(panel, std::move(close));
  GameObject& controller = panel.AddChild("Shop");
  auto& shop = controller.AddComponent<Shop>();
  shop.reward = &reward;
  Ref<Shop> s(&shop);
  // Beside the panel, so that it is there with the menu: it grants the
  // purchases approved while the game was away when the menu starts.
  auto& purchases = canvas.AddChild("GemPurchases").AddComponent<game::GemPurchases>();
  purchases.reward = &reward;
  shop.purchases = &purchases;

  AddLabel(panel, "CoinsTitle", {0, 410}, {800, 80}, Say("shop.coins_title"), 52, look::kPink);
  GameObject& coinScroller = ui::AddRectObject(panel, "CoinScroller", {0, 220}, {900, 260});
  // An empty table leaves just the title over an empty row, and entries past the third are
  // skipped.
  for (size_t i = 0; i < tables.coinPacks.size() && i < 3; ++i) {
    const auto& p = tables.coinPacks[i];
    auto& pack = AddPack(coinScroller, "CoinPack" + std::to_string(i), kPackX[i], p.art,
                         std::to_string(p.rewardCoins), "coin",
                         Say("shop.gems").With("gems", p.requiredGems), "gem");
    // The amounts kept for the purchase come from the same table entry as the texts on the button,
    // so the two agree. The flag tells a coin pack from a gem pack.
    pack.GetCoins = true;
    pack.rewardCoins = p.rewardCoins;
    pack.requiredGems = p.requiredGems;
  }
  AddLabel(panel, "GemsTitle", {0, -110}, {800, 80}, Say("shop.gems_title"), 52, look::kPurple);
  GameObject& gemScroller = ui::AddRectObject(panel, "GemScroller", {0, -300}, {900, 260});
  for (size_t i = 0; i < tables.gemPacks.size() && i < 3; ++i) {
    const auto& p = tables.gemPacks[i];
    // The price is ready-made text for the product, not a number of gems, so the empty icon name
    // makes AddPack centre it alone.
    auto& pack = AddPack(gemScroller, "GemPack" + std::to_string(i), kPackX[i], p.art,
                         std::to_string(p.rewardGems), "gem", game::PriceText(p.product), "");
    pack.GetGems = true;
    pack.rewardGems = p.rewardGems;
    pack.realPrice = p.realPrice;
    pack.product = p.product;
    // Pairs the product with the gems it gives. Only packs that got a button are registered here.
    purchases.products.push_back({p.product, p.rewardGems});
  }
  shop.coinScroller = &coinScroller;
  shop.gemsScroller = &gemScroller;

  GameObject& coinPopup =
      AddShopPopup(panel, shop, "GetCoinWihGems", Say("shop.buy_coins"), {820, 640});
  shop.coinTxtGetCoinsPopup = &AddAmount(coinPopup, "CoinAmountText", {0, 110}, "coin");
  AddLabel(coinPopup, "ForText", {0, 20}, {300, 70}, Say("shop.for"), 44, look::kInk, false);
  shop.gemsTxtGetCoinsPopup = &AddAmount(coinPopup, "GemAmountText", {0, -70}, "gem");
  SetButtonIcon(
      AddArtButton(
          coinPopup, "ConfirmButton", {0, -210}, {380, 130}, "button_wide_green", Say("common.buy"),
          [s] {
            if (s) s->GetReward(game::Shop::CoinPack);
          },
          engine::Color::White()),
      "gem");  // the coins are paid for with gems

  GameObject& gemPopup =
      AddShopPopup(panel, shop, "GetGemsWihRealPrice", Say("shop.get_gems"), {820, 760});
  shop.gemsTxtGetGemsPopup = &AddAmount(gemPopup, "GemAmountText", {0, 170}, "gem");
  // The label ends at 10 (-140 plus half of 300) and the price starts at 20 (180 less half of
  // 320). Aligning them towards each other keeps that gap of 10 however long the translated word
  // or the price is.
  AddLabel(gemPopup, "PriceLabel", {-140, 60}, {300, 70}, Say("shop.price"), 40, look::kInk, false)
      .align = engine::platform::TextAlign::Right;
  ui::Text& price = AddLabel(gemPopup, "PriceText", {180, 60}, {320, 70}, "0", 44);
  price.align = engine::platform::TextAlign::Left;
  shop.realPriceTxtGetGemsPopup = &price;
  ui::Text& realMoney = AddLabel(gemPopup, "RealMoneyText", {0, -50}, {700, 120},
                                 Say("shop.real_money"), 38, look::kInk, false);
  realMoney.wrap = true;
  AddArtButton(
      gemPopup, "ConfirmButton", {0, -245}, {620, 200}, "button_wide_green", Say("shop.ask"),
      [s] {
        if (s) s->GetReward(game::Shop::GemPack);
      },
      engine::Color::White());

  GameObject& notEnough =
      AddShopPopup(panel, shop, "GemsNotEnoughPopup", Say("common.not_enough_gems"), {800, 560});
  AddLockedPicture(notEnough, {-30, 70}, "gem");
  ui::Text& hint = AddLabel(notEnough, "MessageText", {0, -60}, {660, 110}, Say("shop.need_gems"),
                            44, look::kInk, false);
  hint.wrap = true;
  Ref<GameObject> ne(&notEnough);
  // The OK button and the popup's close button both end in disablePopup, so a change to how this
  // popup closes belongs there.
  AddArtButton(
      notEnough, "OkButton", {0, -170}, {380, 130}, "button_wide_green", Say("common.ok"),
      [s, ne] {
        if (s && ne) s->disablePopup(*ne);
      },
      engine::Color::White());
  shop.getCoinsWithGemsPopup = &coinPopup;
  shop.getGemsWithRealPricePopup = &gemPopup;
  shop.gemsNotEnoughPopup = &notEnough;
  // Called after the panel has been added to the canvas, so that the result is drawn over the
  // shop.
  AddPurchaseResult(canvas, purchases);
  return panel;
}

}  // namespace scenes
