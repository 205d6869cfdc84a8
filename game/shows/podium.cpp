/*
 * Ranks the models of a show by stars and turns ribbons into names and back.
 */
#include "game/shows/podium.h"

#include <algorithm>

namespace game {

namespace {
// Indexed by the ShowRibbon values, so both must keep the same order.
constexpr std::array<std::string_view, 4> kRibbonNames = {"none", "bronze", "silver", "gold"};
}  // namespace

std::array<int, kModelCount> PlaceModels(const std::array<int, kModelCount>& stars, int player) {
  std::array<int, kModelCount> order{};
  for (int k = 0; k < kModelCount; ++k) order[k] = k;
  // Stars {9, 12, 12} with player 2 give {2, 1, 0}; stability is what keeps tied rivals in walk
  // order.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    if (stars[a] != stars[b]) return stars[a] > stars[b];
    return a == player && b != player;
  });
  return order;
}

int PlaceOf(const std::array<int, kModelCount>& placing, int model) {
  for (int k = 0; k < kModelCount; ++k)
    if (placing[k] == model) return k;
  // A model missing from the placing counts as last.
  return kModelCount - 1;
}

std::string_view RibbonName(ShowRibbon ribbon) {
  return kRibbonNames[static_cast<size_t>(ribbon)];
}

ShowRibbon RibbonNamed(std::string_view name) {
  for (size_t k = 1; k < kRibbonNames.size(); ++k)
    if (kRibbonNames[k] == name) return static_cast<ShowRibbon>(k);
  return ShowRibbon::none;
}

}  // namespace game
