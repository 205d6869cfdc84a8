#pragma once
// The podium of a show: the three models placed by their judges' stars, the
// ribbon of each place and the coins it pays.
#include <array>
#include <string_view>

namespace game {

inline constexpr int kModelCount = 3;  // the player and two rivals

// A ribbon, better ones higher: none is no ribbon won yet.
enum class ShowRibbon { none = 0, bronze = 1, silver = 2, gold = 3 };

struct Prize {
  ShowRibbon ribbon;
  int coins;
};
// The prize of each place, first place first.
inline constexpr std::array<Prize, kModelCount> kPrizes = {
    {{ShowRibbon::gold, 120}, {ShowRibbon::silver, 80}, {ShowRibbon::bronze, 50}}};

// The models, by their walk order, in place order (first place first): most
// stars first; on equal stars the player goes ahead of a rival (as a tied
// contest is hers), and rivals keep their walk order.
std::array<int, kModelCount> PlaceModels(const std::array<int, kModelCount>& stars, int player);

// The place (0 first) of a model in a placing.
int PlaceOf(const std::array<int, kModelCount>& placing, int model);

// The ribbon's name in the ribbons file ("gold"), and back (none for any
// other text).
std::string_view RibbonName(ShowRibbon ribbon);
ShowRibbon RibbonNamed(std::string_view name);

}  // namespace game
