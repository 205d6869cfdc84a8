#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace game {

class CoinBar;

// A burst of coins flying to the coin bar, and a count-up of a displayed coin
// balance. The displayed balance lives in the preferences store ("Coins"),
// apart from the wallet's balance in the save file.
class CoinHandler : public engine::Component {
 public:
  using Coin_Counter = std::function<void(int32_t)>;

  static inline engine::Ref<CoinHandler> Instance;
  static inline engine::Ref<engine::GameObject> Coin_pos;
  static inline engine::Ref<CoinBar> Text_Target;

  float Spread = 0.5f;
  float Coin_Size = 1.0f;
  float Duration = 1.0f;
  engine::Ref<engine::GameObject> CoinsPrefeb;
  std::deque<engine::Ref<engine::GameObject>> coins_Queue;

  void Awake() override;

  void Coins_Update(bool With_Coin, float Delay, engine::Vec2 Start_Pos);
  // Coins spent: a few coins of the pool fly from the coin bar to a point of
  // the canvas and vanish there. The displayed balance is left alone.
  void Spend_Coins(engine::Vec3 To_Pos);
  static int32_t Check_Coins();
  // The class-wide event raised with each displayed value.
  static int AddUpdateCoin(Coin_Counter callback);
  static void RemoveUpdateCoin(int id);

 private:
  void PrepareCoins();
  // The next coin of the pool, taken out of it; nullptr when none is idle.
  engine::GameObject* TakeCoin();
  void Animate_Coins(int32_t target, engine::Vec2 start, float delay);
  void SetCoins(int32_t value);  // the displayed balance
  void UpdateText(int32_t value);
  engine::Routine CountText(int32_t target);
  static void RaiseUpdateCoin(int32_t value);

  engine::RoutineHandle countUp_;
  static inline std::vector<std::pair<int, Coin_Counter>> updateCoin_;
  static inline int nextCallbackId_ = 1;
};

// The count-up's step from `from` towards `to` over `duration` seconds at 30
// steps a second: at least 1 in the direction of travel.
int32_t CountUpStep(int32_t from, int32_t to, float duration);

// The point on the coin bar where flying coins land.
class CoinBar : public engine::Component {
 public:
  engine::Ref<engine::GameObject> CoinPos;
  engine::Ref<CoinHandler> handler;  // the pool of coins that fly

  void OnEnable() override;
  void AddCoin_withAnimation(engine::GameObject& pos);
  // Coins fly from the bar to `pos`, where they were spent.
  void SpendCoin_withAnimation(engine::GameObject& pos);
  void AddCoin();
  void SubtractCoin();
};

}  // namespace game
