#pragma once
#include <cstdint>
#include <span>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/state/dress_up_selected_item.h"

namespace game {

class ButtonScript;
class DressUp;
class RewardScript;

// The contest's score sheet: one flag per scored category and side (1 when
// the doll wears something there), group counts, rounded percentages, totals.
class ScoringAndComparing : public engine::Component {
 public:
  static inline engine::Ref<ScoringAndComparing> Instance;

  int32_t skinScore = 0, blushonScore = 0, eyesScore = 0, mouthScore = 0, hairScore = 0,
          frockScore = 0, shirtScore = 0, pantScore = 0, coatScore = 0, socksScore = 0,
          shoesScore = 0, bagScore = 0, glassesScore = 0, hairbandScore = 0, puppetScore = 0,
          wingsScore = 0, tailScore = 0;
  int32_t oppo_skinScore = 0, oppo_blushonScore = 0, oppo_eyesScore = 0, oppo_mouthScore = 0,
          oppo_hairScore = 0, oppo_frockScore = 0, oppo_shirtScore = 0, oppo_pantScore = 0,
          oppo_coatScore = 0, oppo_socksScore = 0, oppo_shoesScore = 0, oppo_bagScore = 0,
          oppo_glassesScore = 0, oppo_hairbandScore = 0, oppo_puppetScore = 0, oppo_wingsScore = 0,
          oppo_tailScore = 0;
  int32_t getDressingScore = 0, getMakeUpScore = 0, getAccessoriesScore = 0;
  int32_t oppo_getDressingScore = 0, oppo_getMakeUpScore = 0, oppo_getAccessoriesScore = 0;
  int32_t playerDressingScore = 0, playerMakeUpScore = 0, playerAccessoriesScore = 0;
  int32_t oppo_DressingScore = 0, oppo_MakeUpScore = 0, oppo_AccessoriesScore = 0;
  int32_t totalMarks = kScoredCategoryCount;
  float scorePercentage = 0;
  int32_t playerTotalScore = 0, oppo_TotalScore = 0;

  // The screen's controllers the comparison moves on: the dolls and labels,
  // the panels, the reward.
  engine::Ref<DressUp> dressup;
  engine::Ref<ButtonScript> screen;
  engine::Ref<RewardScript> reward;

  void Awake() override { Instance = this; }

  // The flag of a scored category (0..16, background excluded), or nullptr.
  int32_t* PlayerFlag(int category);
  int32_t* OpponentFlag(int category);

  // Scores group 0 (dressing), 1 (make-up) or 2 (accessories) for one side
  // and shows the side's total.
  void AddPlayerScore(int index);
  void AddOpponentScore(int index);
  // The comparison: dress the opponent, reveal, name the winner, pay.
  engine::Routine Comparing();

 private:
  struct Side;
  void AddScore(const Side& side, int index);
  // Switches the reward buttons on once the total is handed over and the
  // child has seen the panel for a second (an advert over it does not count).
  engine::Routine SwitchOnRewardWhenSeen();
  bool rewardHandedOver_ = false;
};

// The categories a group (0 dressing, 1 make-up, 2 accessories) counts, in
// order; empty for other values.
std::span<const DressUpSelectedItem> ScoreGroupCategories(int group);

// The rounded percentage of the scored categories that a group count gives (0, 6, 12, 18, ...).
int32_t GroupPercentage(int32_t count, int32_t totalMarks, float* unrounded = nullptr);

}  // namespace game
