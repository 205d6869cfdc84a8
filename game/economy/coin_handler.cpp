/*
 * Flies pooled coins to and from the coin bar and counts a displayed balance towards its target.
 * Coins_Update reads the target from the CoinCounter preference, while the Coins preference holds
 * the balance last set for display. SetCoins starts the count and stores the new value, and each
 * step reaches the listeners through RaiseUpdateCoin. Awake has to fill the pool and
 * CoinBar::OnEnable has to set the landing point before coins can fly to the bar.
 */
#include "game/economy/coin_handler.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/storage/preferences.h"
#include "game/state/pref_keys.h"

namespace game {

using engine::GameObject;
using engine::storage::Preferences;

namespace {
constexpr float kCountStepsPerSecond = 30;  // the shown balance counts in steps
constexpr int kPoolSize = 10;
constexpr int kBurstPasses = 11;
// Coins spent: how many fly, one after another, landing in a small fan
// around the item.
constexpr int kSpentCoins = 5;
constexpr float kSpentCoinGap = 0.07f;
constexpr float kSpentFan = 28;
}  // namespace

void CoinHandler::Awake() {
  Instance = this;
  PrepareCoins();
}

void CoinHandler::PrepareCoins() {
  GameObject* prefab = CoinsPrefeb.get();
  // Without a prefab the pool stays empty: a burst then just sets the balance, and spending shows
  // nothing.
  if (!prefab) return;
  auto& eng = engine::Engine::Current();
  for (int i = 0; i < kPoolSize; ++i) {
    GameObject& coin = eng.Instantiate(*prefab, gameObject());
    coin.localPosition = {0, 0, 0};
    coin.SetActive(false);
    coins_Queue.emplace_back(&coin);
  }
}

int32_t CoinHandler::Check_Coins() {
  return Preferences::Shared().GetInt(PrefKeys::CoinCounter);
}

void CoinHandler::Coins_Update(bool With_Coin, float Delay, engine::Vec2 Start_Pos) {
  engine::Log("Def  (" + std::to_string(Start_Pos.x) + ", " + std::to_string(Start_Pos.y) + ")");
  auto& prefs = Preferences::Shared();
  int32_t target = prefs.GetInt(PrefKeys::CoinCounter);
  prefs.SetInt(PrefKeys::CoinCounter, target);
  if (With_Coin)
    Animate_Coins(target, Start_Pos, Delay);
  else
    SetCoins(target);
}

void CoinHandler::Animate_Coins(int32_t target, engine::Vec2 start, float delay) {
  // Shared by all coins of this burst and kept alive by their callbacks, which run after this
  // method has returned.
  auto paid = std::make_shared<bool>(false);
  auto& eng = engine::Engine::Current();
  // Held as a Ref because the handler may be destroyed while coins are still in flight; the
  // callback checks it before use.
  engine::Ref<CoinHandler> self(this);
  for (int pass = 0; pass < kBurstPasses; ++pass) {
    GameObject* pooled = TakeCoin();
    // No idle coin must not mean no payment, so the balance is set at once. A pool of 10 cannot
    // serve 11 passes, so at least the last one ends here.
    if (!pooled) {
      SetCoins(target);
      continue;
    }
    GameObject& coin = *pooled;
    // Scaled to nothing before it is activated, so that it does not flash at full size before
    // growing in.
    coin.localScale = {0, 0, 0};
    coin.SetActive(true);
    float a = eng.random().Range(-Spread, Spread);
    float b = eng.random().Range(-Spread, Spread);
    coin.SetPosition({start.x + a, start.y + b, 0});
    engine::Log("Coin at (" + std::to_string(start.x + a) + ", " + std::to_string(start.y + b) +
                ")");
    // Differing flights spread the landings out. With a Duration of 1 and a delay of 0.2, a coin
    // finishes after 0.2 + 0.8 + 0.5 + 0.3 = 1.8 seconds at the earliest and 2.3 at the latest.
    const float flight = eng.random().Range(0.5f, Duration);
    const engine::Vec3 size{Coin_Size, Coin_Size, 0};
    engine::Ref<GameObject> coinRef(&coin);
    // The coin grows in where the burst starts, flies to the coin bar and
    // settles there; the first to land pays the shown balance.
    engine::TweenSequence(coin)
        .Then([size, delay](engine::Tweens& tweens, GameObject& c) -> engine::Tween& {
          return tweens.Scale(c, size, 0.8f).SetDelay(delay).SetEase(engine::Ease::OutBack);
        })
        .Then([flight](engine::Tweens& tweens, GameObject& c) -> engine::Tween& {
          GameObject* destination = Coin_pos.get();
          // Without a destination the coin moves to where it already is, so the sequence still
          // ends and pays.
          engine::Vec3 to = destination ? destination->position() : c.position();
          return tweens.Move(c, to, flight).SetEase(engine::Ease::InOutQuad);
        })
        .Then([](engine::Tweens& tweens, GameObject& c) -> engine::Tween& {
          return tweens.Scale(c, {1, 1, 0}, 0.3f).SetEase(engine::Ease::Linear);
        })
        .Play(eng.tweens(), [self, coinRef, target, paid] {
          CoinHandler* handler = self.get();
          if (handler && !*paid) handler->SetCoins(target);
          *paid = true;
          // The coin goes back to the pool only now, once hidden; returned earlier, it could be
          // taken again in mid-flight.
          if (GameObject* c = coinRef.get()) {
            c->SetActive(false);
            if (handler) handler->coins_Queue.push_back(coinRef);
          }
        });
  }
}

// The caller holds the coin until it pushes it back to coins_Queue; a coin not returned is lost to
// later bursts.
GameObject* CoinHandler::TakeCoin() {
  // Coins of the pool that were destroyed meanwhile are dropped.
  while (!coins_Queue.empty() && !coins_Queue.front()) coins_Queue.pop_front();
  if (coins_Queue.empty()) return nullptr;
  GameObject* coin = coins_Queue.front().get();
  coins_Queue.pop_front();
  return coin;
}

void CoinHandler::Spend_Coins(engine::Vec3 To_Pos) {
  GameObject* bar = Coin_pos.get();
  if (!bar) return;
  const engine::Vec3 from = bar->position();
  auto& tweens = engine::Engine::Current().tweens();
  engine::Ref<CoinHandler> self(this);
  for (int i = 0; i < kSpentCoins; ++i) {
    GameObject* pooled = TakeCoin();
    if (!pooled) return;  // the rest are in flight already
    GameObject& coin = *pooled;
    coin.localScale = {Coin_Size, Coin_Size, 0};
    coin.SetActive(true);
    coin.SetPosition(from);
    // Centres the fan on the item: coins 0 to 4 land at -56, -28, 0, 28 and 56 from its x.
    const float offset = (static_cast<float>(i) - (kSpentCoins - 1) / 2.0f) * kSpentFan;
    const engine::Vec3 to{To_Pos.x + offset, To_Pos.y, 0};
    // With a Duration of 1 each flight takes 0.6 seconds, and the last coin sets off after 4 *
    // 0.07 = 0.28.
    const float flight = 0.5f * Duration + 0.1f, wait = static_cast<float>(i) * kSpentCoinGap;
    engine::Ref<GameObject> coinRef(&coin);
    // The coin flies to the item and shrinks away there.
    engine::TweenSequence(coin)
        .Then([to, flight, wait](engine::Tweens& t, GameObject& c) -> engine::Tween& {
          return t.Move(c, to, flight).SetDelay(wait).SetEase(engine::Ease::InOutQuad);
        })
        .Then([](engine::Tweens& t, GameObject& c) -> engine::Tween& {
          return t.Scale(c, {0, 0, 0}, 0.2f).SetEase(engine::Ease::Linear);
        })
        .Play(tweens, [self, coinRef] {
          if (GameObject* landed = coinRef.get()) {
            landed->SetActive(false);
            if (CoinHandler* handler = self.get()) handler->coins_Queue.push_back(coinRef);
          }
        });
  }
}

void CoinHandler::SetCoins(int32_t value) {
  // The count has to start before the new value is stored, because CountText reads Coins as its
  // starting point. Stored first, the start would equal the target and no step would be shown.
  UpdateText(value);
  Preferences::Shared().SetInt(PrefKeys::Coins, value);
}

void CoinHandler::UpdateText(int32_t value) {
  // Only one count may run at a time, or two would send listeners conflicting values.
  if (countUp_) StopCoroutine(countUp_);
  countUp_ = StartCoroutine(CountText(value));
}

int32_t CountUpStep(int32_t from, int32_t to, float duration) {
  // The difference is taken in 64 bits because two int32 values can lie further apart than an
  // int32 holds.
  float step =
      static_cast<float>(static_cast<int64_t>(to) - from) / (duration * kCountStepsPerSecond);
  // Rounds away from zero so that a small change still moves: 100 to 110 over 1 second is 10 / 30
  // = 0.33, which becomes 1, and 110 to 100 becomes -1. A step of 0 would never reach the target.
  double rounded = static_cast<int64_t>(to) - from >= 0 ? std::ceil(step) : std::floor(step);
  // Written as a negation so that NaN and infinity, as from a duration of 0, are caught too. The
  // huge step that results is held at the target by CountText, which then arrives in one step.
  if (!(std::fabs(rounded) < 2147483647.0)) return to >= from ? INT32_MAX : INT32_MIN + 1;
  return static_cast<int32_t>(rounded);
}

engine::Routine CoinHandler::CountText(int32_t target) {
  int32_t previous = Preferences::Shared().GetInt(PrefKeys::Coins);
  const int32_t step = CountUpStep(previous, target, Duration);
  // Sums are widened so that a step past the target cannot overflow before
  // it is held at the target.
  if (previous < target) {
    while (previous < target) {
      // From 100 to 145 in 1 second the step is 2: the count runs 102, 104 and on to 144, then
      // stops at 145 instead of 146.
      previous =
          static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(previous) + step, target));
      RaiseUpdateCoin(previous);
      co_await engine::Wait(1.0f / kCountStepsPerSecond);
    }
  } else {
    // The step is negative here, so adding it counts down. Equal values also come this way and
    // raise nothing.
    while (previous > target) {
      previous =
          static_cast<int32_t>(std::max<int64_t>(static_cast<int64_t>(previous) + step, target));
      RaiseUpdateCoin(previous);
      co_await engine::Wait(1.0f / kCountStepsPerSecond);
    }
  }
}

// The returned id is the only handle for removal, as std::function objects cannot be compared with
// each other.
int CoinHandler::AddUpdateCoin(Coin_Counter callback) {
  updateCoin_.emplace_back(nextCallbackId_, std::move(callback));
  return nextCallbackId_++;
}

void CoinHandler::RemoveUpdateCoin(int id) {
  std::erase_if(updateCoin_, [id](const auto& entry) { return entry.first == id; });
}

void CoinHandler::RaiseUpdateCoin(int32_t value) {
  // Iterates over a copy so that a listener may add or remove callbacks while being called; one
  // removed during the round still receives this value.
  auto snapshot = updateCoin_;
  for (auto& [id, fn] : snapshot)
    if (fn) fn(value);
}

void CoinBar::OnEnable() {
  // These are static, so the bar enabled last is the one that coins of every handler use.
  CoinHandler::Coin_pos = CoinPos;
  CoinHandler::Text_Target = this;
}

void CoinBar::AddCoin_withAnimation(GameObject& pos) {
  engine::Vec3 p = pos.position();
  if (CoinHandler* pool = handler.get()) pool->Coins_Update(true, 0.2f, {p.x, p.y});
}

void CoinBar::SpendCoin_withAnimation(GameObject& pos) {
  if (CoinHandler* pool = handler.get()) pool->Spend_Coins(pos.position());
}

void CoinBar::AddCoin() {
  if (CoinHandler* pool = handler.get()) pool->Coins_Update(false, 0.2f, {0, 0});
}

void CoinBar::SubtractCoin() {
  // No amount is needed: the handler reads the target from the preferences and counts up or down
  // to it.
  AddCoin();
}

}  // namespace game
