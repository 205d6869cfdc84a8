/*
 * Breaks the sheet's flags down into points per group for both sides and, for the player, the gain
 * of each offered category. ExplainScore only reads the flags, adding them up group by group, and
 * BestMissing picks the largest gain from its result.
 */
#include "game/contest/score_explanation.h"

namespace game {

using C = DressUpSelectedItem;

namespace {

int32_t Count(ScoringAndComparing& sheet, int32_t* (ScoringAndComparing::*flag)(int), int group) {
  int32_t count = 0;
  for (C category : ScoreGroupCategories(group))
    if (int32_t* f = (sheet.*flag)(static_cast<int>(category))) count += *f;
  return count;
}

}  // namespace

std::array<GroupExplanation, 3> ExplainScore(ScoringAndComparing& sheet) {
  std::array<GroupExplanation, 3> out;
  for (int group = 0; group < 3; ++group) {
    GroupExplanation& g = out[group];
    g.group = group;
    const int32_t count = Count(sheet, &ScoringAndComparing::PlayerFlag, group);
    g.playerPoints = GroupPercentage(count, sheet.totalMarks);
    g.opponentPoints =
        GroupPercentage(Count(sheet, &ScoringAndComparing::OpponentFlag, group), sheet.totalMarks);
    // Gains are the difference of two rounded percentages, so they vary with the count: out of 17
    // marks, going from 3 to 4 gives 24 - 18 = 6, but from 4 to 5 gives 29 - 24 = 5.
    const int32_t gain = GroupPercentage(count + 1, sheet.totalMarks) - g.playerPoints;
    const bool garmentWorn = *sheet.PlayerFlag(static_cast<int>(C::frock)) == 1 ||
                             *sheet.PlayerFlag(static_cast<int>(C::shirt)) == 1;
    // Trousers go with a shirt, not over a frock: with a frock on they are
    // not offered.
    const bool frockWorn = *sheet.PlayerFlag(static_cast<int>(C::frock)) == 1;
    for (C category : ScoreGroupCategories(group)) {
      const bool scored = *sheet.PlayerFlag(static_cast<int>(category)) != 0;
      if (!scored && (category == C::shirt || (category == C::frock && garmentWorn) ||
                      (category == C::pant && frockWorn)))
        continue;
      g.categories.push_back({category, scored, scored ? 0 : gain});
    }
  }
  return out;
}

// The result points into explanation, so it must not outlive that array.
const CategoryScore* BestMissing(const std::array<GroupExplanation, 3>& explanation) {
  const CategoryScore* best = nullptr;
  for (const GroupExplanation& g : explanation)
    for (const CategoryScore& c : g.categories)
      if (!c.scored && (!best || c.gain > best->gain)) best = &c;
  return best;
}

}  // namespace game
