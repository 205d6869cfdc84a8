#pragma once
// The pictures that stand for a show's theme: the first item of a category
// made for it, and the theme's own picture (its room's, else a garment's).
// The theme card and the collection book's ribbon stickers show them.
#include <string>

#include "engine/ui/sprite.h"
#include "game/content/catalogue.h"
#include "game/content/themes.h"

namespace game {

// The first item of a category that suits the theme, or nullptr.
const CatalogueItem* FirstSuited(const Catalogue& catalogue, DressUpSelectedItem category,
                                 const std::string& tag);

// The theme's picture: its room's, else the first frock, shirt or coat of it.
engine::ui::Sprite ThemePicture(const Catalogue& catalogue, const Theme& theme);

}  // namespace game
