#include "game/shows/rivals.h"

#include <algorithm>

namespace game {

namespace {

using C = DressUpSelectedItem;

// The opponent's tiers: the categories added from each tier draw on.
struct TierStep {
  int from;
  std::vector<C> categories;
};
const std::vector<TierStep>& TierSteps() {
  static const std::vector<TierStep> steps = {
      {5, {C::shoes, C::blushon, C::skin, C::coat}},
      {8, {C::socks, C::bag, C::glasses}},
      {11, {C::hairband, C::puppet, C::wings, C::tail}},
  };
  return steps;
}

bool Suits(const CatalogueItem& item, const std::string& tag) {
  return std::find(item.themes.begin(), item.themes.end(), tag) != item.themes.end();
}

// An item of the category: one of the theme's when `forTheme` and there is
// one, else any.
int PickItem(const Catalogue& catalogue, C category, const std::string& tag, bool forTheme,
             engine::Random& random) {
  const auto& items = catalogue.Items(category);
  std::vector<int> suited;
  for (size_t i = 0; i < items.size(); ++i)
    if (Suits(items[i], tag)) suited.push_back(static_cast<int>(i));
  if (forTheme && !suited.empty())
    return suited[static_cast<size_t>(random.Range(0, static_cast<int>(suited.size())))];
  return random.Range(0, static_cast<int>(items.size()));
}

}  // namespace

std::vector<WornItem> DressRival(const Catalogue& catalogue, const Theme& theme, RivalLevel level,
                                 engine::Random& random) {
  const bool harder = level == RivalLevel::harder;
  const int* tiers = harder ? kHarderTiers : kEasyTiers;
  const int tier = random.Range(tiers[0], tiers[1]);
  const int top = random.Range(0, 2);
  std::vector<C> categories = {C::eyes, C::mouth, C::hair, top == 1 ? C::shirt : C::frock, C::pant};
  for (const TierStep& step : TierSteps())
    if (tier >= step.from)
      categories.insert(categories.end(), step.categories.begin(), step.categories.end());
  std::vector<WornItem> look;
  for (C category : categories) {
    if (catalogue.Items(category).empty()) continue;
    const bool forTheme = harder || random.Range(0, 2) == 1;
    look.push_back({category, PickItem(catalogue, category, theme.tag, forTheme, random), {}});
  }
  // Her colours after every item, as the opponent's: the harder rival wears
  // one palette colour throughout, the easy one a colour per item (0 her
  // art's own).
  const int one = random.Range(1, kPaletteSize + 1);
  for (WornItem& item : look) {
    const CatalogueItem& entry = catalogue.Items(item.category)[static_cast<size_t>(item.index)];
    if (entry.roles.main.empty()) continue;
    item.colour.colour = harder ? one : random.Range(0, kPaletteSize + 1);
  }
  return look;
}

}  // namespace game
