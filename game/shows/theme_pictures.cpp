/*
 * Finds a picture for a theme by searching the catalogue for items that carry its tag.
 */
#include "game/shows/theme_pictures.h"

#include <algorithm>

namespace game {

const CatalogueItem* FirstSuited(const Catalogue& catalogue, DressUpSelectedItem category,
                                 const std::string& tag) {
  for (const CatalogueItem& item : catalogue.Items(category))
    if (std::find(item.themes.begin(), item.themes.end(), tag) != item.themes.end()) return &item;
  return nullptr;
}

engine::ui::Sprite ThemePicture(const Catalogue& catalogue, const Theme& theme) {
  using C = DressUpSelectedItem;
  // The order of categories decides, not the number of matches: a suited frock wins over any
  // shirt, and a theme with no match gets an empty sprite.
  for (C category : {C::bg, C::frock, C::shirt, C::coat})
    if (const CatalogueItem* item = FirstSuited(catalogue, category, theme.tag)) return item->icon;
  return {};
}

}  // namespace game
