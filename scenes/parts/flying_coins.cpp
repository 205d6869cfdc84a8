#include "scenes/parts/flying_coins.h"

#include "engine/ui/builders.h"
#include "scenes/kit.h"

namespace scenes {

namespace {
constexpr float kCoinSize = 72;
// Coins appear within this many canvas units of where the burst starts.
constexpr float kSpread = 70;
}  // namespace

game::CoinBar& AddFlyingCoins(engine::GameObject& canvas, engine::GameObject& coinsBar) {
  engine::GameObject& pool = AddLayer(canvas, "CoinHandler");
  engine::ui::Image& coin =
      engine::ui::AddImage(pool, "FlyingCoin", {0, 0}, {kCoinSize, kCoinSize}, Art("coin_flying"));
  coin.acceptsTaps = false;
  coin.preserveAspect = true;
  coin.gameObject().SetActive(false);  // the template the pool copies
  auto& handler = pool.AddComponent<game::CoinHandler>();
  handler.CoinsPrefeb = &coin.gameObject();
  handler.Spread = kSpread;
  auto& bar = coinsBar.AddComponent<game::CoinBar>();
  engine::GameObject* icon = coinsBar.Find("Icon");
  bar.CoinPos = icon ? icon : &coinsBar;
  bar.handler = &handler;
  return bar;
}

}  // namespace scenes
