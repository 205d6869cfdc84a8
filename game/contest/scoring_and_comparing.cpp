/*
 * Turns the flags of worn categories into group percentages and totals, and runs the end of a
 * contest on them. PlayerFlag and OpponentFlag map a category number to a flag, and AddScore does
 * the arithmetic for either side through a table of member pointers. Comparing adds no group
 * itself but reads the totals, so the groups must have been added by the time it reaches the
 * verdict. It also starts SwitchOnRewardWhenSeen, and the two meet in rewardHandedOver_: one sets
 * it, the other waits for it before the reward buttons come on.
 */
#include "game/contest/scoring_and_comparing.h"

#include <cmath>
#include <string>

#include "engine/core/engine.h"
#include "engine/ui/ui_system.h"
#include "game/contest/button_script.h"
#include "game/contest/reward_script.h"
#include "game/dressup/dress_up.h"
#include "game/menus/sound_manager.h"
#include "game/state/saturating.h"
#include "game/state/save_data.h"
#include "game/state/screen_numbers.h"
#include "game/state/tarvin_save_load.h"

namespace game {

using C = DressUpSelectedItem;
using engine::GameObject;

namespace {
// After the verdict: the cheer, then the outcome and the wallet bars, then
// the last sparkle and the reward, each this long after the one before.
constexpr float kVerdictStepSeconds = 0.5f;

// The categories of each group: dressing, make-up, accessories.
constexpr C kDressing[] = {C::frock, C::shirt, C::pant, C::coat, C::socks, C::shoes};
constexpr C kMakeUp[] = {C::skin, C::blushon, C::eyes, C::mouth, C::hair};
constexpr C kAccessories[] = {C::bag, C::glasses, C::hairband, C::puppet, C::wings, C::tail};
struct Group {
  const C* categories;
  int size;
};
constexpr Group kGroups[3] = {{kDressing, 6}, {kMakeUp, 5}, {kAccessories, 6}};
}  // namespace

// One side of the sheet: where its flags, counts, percentages and total live.
struct ScoringAndComparing::Side {
  int32_t* (ScoringAndComparing::*flag)(int);
  int32_t ScoringAndComparing::*counts[3];
  int32_t ScoringAndComparing::*percentages[3];
  int32_t ScoringAndComparing::*total;
  engine::Ref<engine::ui::Text> DressUp::*label;
};

// The array follows the enum's numbering, since the category value is the index; a new scored
// category needs its place in both flag tables.
int32_t* ScoringAndComparing::PlayerFlag(int category) {
  int32_t* all[kScoredCategoryCount] = {
      &skinScore,    &blushonScore,  &eyesScore,   &mouthScore, &hairScore,  &frockScore,
      &shirtScore,   &pantScore,     &coatScore,   &socksScore, &shoesScore, &bagScore,
      &glassesScore, &hairbandScore, &puppetScore, &wingsScore, &tailScore};
  return category >= 0 && category < kScoredCategoryCount ? all[category] : nullptr;
}

int32_t* ScoringAndComparing::OpponentFlag(int category) {
  int32_t* all[kScoredCategoryCount] = {&oppo_skinScore,    &oppo_blushonScore,  &oppo_eyesScore,
                                        &oppo_mouthScore,   &oppo_hairScore,     &oppo_frockScore,
                                        &oppo_shirtScore,   &oppo_pantScore,     &oppo_coatScore,
                                        &oppo_socksScore,   &oppo_shoesScore,    &oppo_bagScore,
                                        &oppo_glassesScore, &oppo_hairbandScore, &oppo_puppetScore,
                                        &oppo_wingsScore,   &oppo_tailScore};
  return category >= 0 && category < kScoredCategoryCount ? all[category] : nullptr;
}

// The span refers to static tables, so callers may keep it.
std::span<const DressUpSelectedItem> ScoreGroupCategories(int group) {
  if (group < 0 || group >= 3) return {};
  return {kGroups[group].categories, static_cast<size_t>(kGroups[group].size)};
}

// Rounds to the nearest whole number: 5 of 17 is 29.41, returned as 29. As groups are rounded one
// by one, all 17 flags set would total 35 + 29 + 35 = 99, not 100. totalMarks must not be zero, as
// it is the divisor.
int32_t GroupPercentage(int32_t count, int32_t totalMarks, float* unrounded) {
  float p = static_cast<float>(count) / static_cast<float>(totalMarks) * 100.0f;
  if (unrounded) *unrounded = p;
  return static_cast<int32_t>(std::lround(p));
}

// Recounts a group from its flags but adds the percentage to the running total, so scoring the
// same group twice on a sheet counts it twice. An index outside 0..2 adds nothing and only
// refreshes the label. scorePercentage is shared by both sides and keeps the unrounded value of
// the last group scored.
void ScoringAndComparing::AddScore(const Side& side, int index) {
  if (index >= 0 && index < 3) {
    int32_t count = 0;
    const Group& group = kGroups[index];
    for (int k = 0; k < group.size; ++k)
      if (int32_t* f = (this->*side.flag)(static_cast<int>(group.categories[k])))
        count = SaturatingAdd(count, *f);
    this->*side.counts[index] = count;
    int32_t rounded = GroupPercentage(count, totalMarks, &scorePercentage);
    this->*side.percentages[index] = rounded;
    this->*side.total = SaturatingAdd(this->*side.total, rounded);
  }
  if (DressUp* dress = dressup.get())
    if (auto* label = (dress->*side.label).get()) label->text = std::to_string(this->*side.total);
}

void ScoringAndComparing::AddPlayerScore(int index) {
  static const Side player{
      &ScoringAndComparing::PlayerFlag,
      {&ScoringAndComparing::getDressingScore, &ScoringAndComparing::getMakeUpScore,
       &ScoringAndComparing::getAccessoriesScore},
      {&ScoringAndComparing::playerDressingScore, &ScoringAndComparing::playerMakeUpScore,
       &ScoringAndComparing::playerAccessoriesScore},
      &ScoringAndComparing::playerTotalScore,
      &DressUp::playerScoreTxt};
  AddScore(player, index);
}

void ScoringAndComparing::AddOpponentScore(int index) {
  static const Side opponent{
      &ScoringAndComparing::OpponentFlag,
      {&ScoringAndComparing::oppo_getDressingScore, &ScoringAndComparing::oppo_getMakeUpScore,
       &ScoringAndComparing::oppo_getAccessoriesScore},
      {&ScoringAndComparing::oppo_DressingScore, &ScoringAndComparing::oppo_MakeUpScore,
       &ScoringAndComparing::oppo_AccessoriesScore},
      &ScoringAndComparing::oppo_TotalScore,
      &DressUp::oppo_ScoreTxt};
  AddScore(opponent, index);
}

// The coroutine is suspended at each wait, so the references to the dolls, the screen and the
// reward are read anew afterwards instead of being kept across it.
engine::Routine ScoringAndComparing::Comparing() {
  using engine::Wait;
  if (DressUp* dress = dressup.get()) dress->OpponentDressing();
  co_await Wait(kPlayerSparkleAt);
  if (DressUp* dress = dressup.get()) Show(dress->playerMoveableParticle, true);
  // The constants count from the start of the comparison, so each wait is the difference from the
  // moment before.
  co_await Wait(kOpponentSparkleAt - kPlayerSparkleAt);
  if (DressUp* dress = dressup.get()) Show(dress->oppoMoveableParticle, true);
  co_await Wait(kVerdictAt - kOpponentSparkleAt);

  ButtonScript* buttons = screen.get();
  if (buttons) {
    Show(buttons->scoringPanel, false);
    if (buttons->character)
      engine::Engine::Current().tweens().LocalMove(*buttons->character, InPlane(kPlayerRewardedAt),
                                                   kDollMoveSeconds);
    Show(buttons->levelCompletePanel, true);
  }
  // The amount is handed over a second after the panel opens; a tap before
  // would pay nothing, so the reward buttons wait for it.
  if (RewardScript* paying = reward.get()) {
    SetButtonEnabled(paying->noThankBtn, false);
    SetButtonEnabled(paying->VideoBtn, false);
    // Cleared before the coroutine starts, because a value left true by an earlier run would let
    // it switch the buttons on early.
    rewardHandedOver_ = false;
    StartCoroutine(SwitchOnRewardWhenSeen());
  }
  const bool won = !(playerTotalScore < oppo_TotalScore);  // ties go to the player
  PlayCheer(won ? 4 : 5);
  if (DressUp* dress = dressup.get())
    if (DollLife* life = dress->life.get())
      life->React(won ? DollLife::Reaction::win : DollLife::Reaction::loss);
  co_await Wait(kVerdictStepSeconds);

  DressUp* dress = dressup.get();
  if (won) {
    // Counted before SaveGame so that the win is in what gets saved; a loss saves nothing here.
    if (SaveData* data = SaveData::Instance.get())
      data->WinMatches = SaturatingAdd(data->WinMatches, 1);
    if (dress) Show(dress->congratulationsImage, true);
    SaveGame();
  } else if (dress && dress->tryAgainTxt) {
    dress->tryAgainTxt->gameObject().SetActive(true);
  }
  if ((buttons = screen.get())) {
    Show(buttons->gemsBar, true);
    Show(buttons->coinsBar, true);
  }
  co_await Wait(kVerdictStepSeconds);
  // Confetti only for a win.
  if (won && (dress = dressup.get())) Show(dress->lastParticle, true);
  if (RewardScript* paying = reward.get()) {
    // The amount goes in before the flag that releases the buttons, so that a tap finds a total to
    // pay.
    paying->SetLevelEndEarnScore(playerTotalScore);
    rewardHandedOver_ = true;
  }
}

// Adds up the time in which the button has a tap point, and needs both one second of it and the
// handed over total. Covered frames pause the count without resetting it: 0.6 s seen, an advert,
// then 0.5 s more is enough. It gives up when the reward or its button is gone.
engine::Routine ScoringAndComparing::SwitchOnRewardWhenSeen() {
  engine::Engine& engine = engine::Engine::Current();
  float seen = 0;
  while (seen < 1.0f || !rewardHandedOver_) {
    co_await engine::NextFrame();
    RewardScript* paying = reward.get();
    GameObject* button = paying ? paying->noThankBtn.get() : nullptr;
    if (!button) co_return;
    std::string covered;
    if (engine::ui::TapPoint(engine, *button, covered)) seen += engine.clock().deltaTime;
  }
  if (RewardScript* paying = reward.get()) {
    SetButtonEnabled(paying->noThankBtn, true);
    SetButtonEnabled(paying->VideoBtn, true);
  }
}

}  // namespace game
