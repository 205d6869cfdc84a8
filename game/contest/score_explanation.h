#pragma once
// Why a contest ended as it did: the points of each group on both sides and,
// for the player, which categories of the group scored and what each empty
// one would have added. Read from the score sheet's flags and scored by the
// sheet's own rule, so the figures are the ones the sheet counted.
#include <array>
#include <cstdint>
#include <vector>

#include "game/contest/scoring_and_comparing.h"

namespace game {

struct CategoryScore {
  DressUpSelectedItem category;
  bool scored = false;
  int32_t gain = 0;  // the points wearing it would have added; 0 when it scored
};

struct GroupExplanation {
  int group = 0;  // 0 dressing, 1 make-up, 2 accessories
  int32_t playerPoints = 0, opponentPoints = 0;
  // The player's categories of the group in the sheet's order. A frock and a
  // shirt count as one garment (wearing one clears the other's flag): the
  // one worn is listed, or the frock alone when neither is. Trousers not
  // worn are left out while a frock is on: only what can be worn with what
  // is on is offered.
  std::vector<CategoryScore> categories;
};

std::array<GroupExplanation, 3> ExplainScore(ScoringAndComparing& sheet);

// The empty category that would have added the most points (the first of
// them in group order), or nullptr when every category scored.
const CategoryScore* BestMissing(const std::array<GroupExplanation, 3>& explanation);

}  // namespace game
