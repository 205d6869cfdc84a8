#pragma once
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/text.h"
#include "game/contest/wallet_counter.h"

namespace game {

class ButtonScript;
class DressUp;

// The contest-end reward with its multiplier arrow, and the gameplay
// screen's place for rewarded videos, wallet labels and paying coins.
class RewardScript : public engine::Component {
 public:
  enum class RewardType : int32_t {
    none = 0,
    coins = 1,
    gems = 2,
    selectionItem = 3,
    multipul = 4
  };
  static inline engine::Ref<RewardScript> Instance;

  RewardType rewardType = RewardType::none;
  engine::Ref<engine::ui::Text> coinTxt, gemsTxt, multipulCoinsTxt;
  // The coin label's counter that addCoinAnim pays earned coins through.
  engine::Ref<WalletCounter> coinsAdder;
  engine::Ref<engine::GameObject> noThankBtn, VideoBtn;
  int32_t levelEndEarnScore = 0;

  // The gameplay screen's controllers a video reward closes popups of and
  // unlocks items with; empty on the main menu.
  engine::Ref<ButtonScript> screen;
  engine::Ref<DressUp> dressup;

  void Awake() override { Instance = this; }
  void Start() override;

  void ShowInterstitial();
  // 1, 2, 3: a video for that RewardType; 4: for the multiplier (multipul).
  void GetVideoReward(int index);
  void GetVideoReward(RewardType type) { GetVideoReward(static_cast<int>(type)); }
  void CheckVideoStatus();
  void OnRewardedVideoComplete();
  engine::Routine addCoinAnim(int32_t coins);
  void PlayerReward();
  // The arrow entered zone `index` (0..4 for x2..x6): the amount shown
  // follows it.
  void TaskDone(int index);
  // The contest's total arrives: the amount shown is worked out again for
  // the zone the arrow is over now.
  void SetLevelEndEarnScore(int32_t total);
  // Shows the wallet balances on the labels.
  void RefreshWallet();

  int32_t multipliedForTests() const { return levelEndEarnScoreMultipul; }

 private:
  engine::Routine SingleReward();
  engine::Routine AfterReward();
  engine::Routine Notice(engine::GameObject* object, float seconds, bool show);
  // The base times the multiplier of `zone_`, as shown on the panel.
  void ShowMultiplied();
  int32_t levelEndEarnScoreMultipul = 0;
  int zone_ = -1;        // the zone under the arrow, -1 before it enters one
  bool chosen_ = false;  // the video was asked for: the amount is fixed
};

// Sits on the multiplier arrow and reports the zones "x2".."x6" it enters.
class MultiScoreing : public engine::Component {
 public:
  engine::Ref<RewardScript> reward;

  void OnTriggerEnter2D(engine::GameObject& other) override;
};

// How long the "no video" notice stays up, in real time.
inline constexpr float kNoVideoNoticeSeconds = 2.2f;

// Enables or disables the button on an object, when both exist.
void SetButtonEnabled(const engine::Ref<engine::GameObject>& object, bool on);

}  // namespace game
