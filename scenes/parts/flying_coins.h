#pragma once
#include "engine/core/game_object.h"
#include "game/economy/coin_handler.h"

namespace scenes {

// The flying-coin display of a screen: a pool of coin pictures (the
// "CoinHandler" object, drawn over everything built before it) that fly to
// the icon of the coin bar, which gets the landing point ("CoinBar").
// Returns the bar's target; start a burst with AddCoin_withAnimation(from).
game::CoinBar& AddFlyingCoins(engine::GameObject& canvas, engine::GameObject& coinsBar);

}  // namespace scenes
