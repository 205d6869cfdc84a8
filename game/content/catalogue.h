#pragma once
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/sprite.h"
#include "game/state/dress_up_selected_item.h"

namespace game {

// One item of the catalogue: its pictures, its button icon, its authored
// lock state, lock kinds and prices.
struct CatalogueItem {
  engine::ui::Sprite picture;                 // empty for skin tones
  std::array<engine::ui::Sprite, 4> sleeves;  // right upper, left upper, right lower, left lower
  std::array<engine::ui::Sprite, 2> legs;     // right, left
  engine::Color colour;                       // skin tones
  engine::ui::Sprite icon;
  bool locked = false, video = false, coins = false, gems = false, daily = false;
  int coinPrice = 0, gemPrice = 0;
};

// A skin-coloured part of the doll, or its untinted outline.
struct BodyPart {
  std::string name;
  engine::ui::Sprite picture;
  bool tinted = true;
};

// The item catalogue of the 18 categories, read from the content table.
struct Catalogue {
  engine::Vec2 dollSize{800, 2000};
  std::vector<BodyPart> bodyParts;
  std::vector<std::string> layers;  // the doll's slots, back to front
  std::array<std::vector<CatalogueItem>, kCategoryCount> categories;

  const std::vector<CatalogueItem>& Items(DressUpSelectedItem c) const {
    return categories[static_cast<int>(c)];
  }
};

// Reads the item catalogue ("tables/catalogue.json" of the asset folder);
// throws TableError naming the file and the field when it cannot be used.
Catalogue LoadCatalogue(const std::filesystem::path& file);

}  // namespace game
