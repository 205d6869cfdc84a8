/*
 * Turns a worn look into the items the judges score. ShowItemsOf finds each worn item in the
 * catalogue, copies its theme tags and asks WornFamily for its colour family; that picks the
 * palette colour or the item's own and has ColourFamily sort it by brightness, saturation and hue.
 */
#include "game/shows/show_look.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace game {

namespace {

// ---- The families, by hue (degrees) once a colour is bright and strong
// enough to have one.
struct HueFamily {
  float below;  // the family holds hues up to here
  const char* family;
};
// Searched in order, so the bounds must rise. Red stands at both ends because hue wraps round; 361
// takes in 360 itself.
constexpr HueFamily kHueFamilies[] = {{15, "red"},    {42, "orange"}, {70, "yellow"},
                                      {170, "green"}, {250, "blue"},  {290, "purple"},
                                      {345, "pink"},  {361, "red"}};
constexpr float kGreyBelowSaturation = 0.18f;
constexpr float kBlackBelowValue = 0.3f;
constexpr float kWhiteFromValue = 0.8f;
// A dark orange or red is brown.
constexpr float kBrownHueFrom = 10, kBrownHueBelow = 45, kBrownBelowValue = 0.65f;

engine::Color FromHex(const std::string& hex) {
  // Text of another length or without the # gives zeros, which ColourFamily calls black.
  if (hex.size() != 7 || hex[0] != '#') return {0, 0, 0, 0};
  const long v = std::strtol(hex.c_str() + 1, nullptr, 16);
  return {((v >> 16) & 0xff) / 255.f, ((v >> 8) & 0xff) / 255.f, (v & 0xff) / 255.f, 1};
}

const CatalogueItem* ItemOf(const Catalogue& catalogue, const WornItem& item) {
  const auto& items = catalogue.Items(item.category);
  if (item.index < 0 || static_cast<size_t>(item.index) >= items.size()) return nullptr;
  return &items[static_cast<size_t>(item.index)];
}

}  // namespace

std::string ColourFamily(const engine::Color& colour) {
  const float hi = std::max({colour.r, colour.g, colour.b});
  const float lo = std::min({colour.r, colour.g, colour.b});
  const float value = hi, saturation = hi > 0 ? (hi - lo) / hi : 0;
  if (value < kBlackBelowValue) return "black";
  // Past this test the channels differ, so `d` is not 0 as a divisor.
  if (saturation < kGreyBelowSaturation) return value >= kWhiteFromValue ? "white" : "grey";
  float hue;
  const float d = hi - lo;
  // With more blue than green the quotient is negative, and adding 6 wraps it: (1, 0, 0.5) gives
  // 5.5, hue 330, pink.
  if (hi == colour.r)
    hue = 60 * std::fmod((colour.g - colour.b) / d + 6, 6.0f);
  else if (hi == colour.g)
    hue = 60 * ((colour.b - colour.r) / d + 2);
  else
    hue = 60 * ((colour.r - colour.g) / d + 4);
  // Must come before the table, which would call (0.5, 0.25, 0), hue 30, orange.
  if (hue >= kBrownHueFrom && hue < kBrownHueBelow && value < kBrownBelowValue) return "brown";
  for (const HueFamily& f : kHueFamilies)
    if (hue < f.below) return f.family;
  return "red";
}

std::string WornFamily(const Catalogue& catalogue, const WornItem& item) {
  const CatalogueItem* entry = ItemOf(catalogue, item);
  if (!entry || entry->roles.main.empty()) return "";
  // Palette choices count from 1; 0 or a number past the palette means the item's own first main
  // colour.
  const int chosen = item.colour.colour;
  if (chosen >= 1 && static_cast<size_t>(chosen) <= catalogue.palette.size())
    return ColourFamily(catalogue.palette[static_cast<size_t>(chosen - 1)].colour);
  return ColourFamily(FromHex(entry->roles.main.values.front()));
}

std::vector<ShowItem> ShowItemsOf(const Catalogue& catalogue, const std::vector<WornItem>& worn) {
  std::vector<ShowItem> items;
  // Items not found in the catalogue are dropped, so later ones move up a place.
  for (const WornItem& w : worn)
    if (const CatalogueItem* entry = ItemOf(catalogue, w))
      items.push_back({w.category, entry->themes, WornFamily(catalogue, w)});
  return items;
}

}  // namespace game
