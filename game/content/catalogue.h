#pragma once
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/sprite.h"
#include "game/state/dress_up_selected_item.h"
#include "game/state/item_colour.h"

namespace game {

// A colour role of an item's art: the colour values its pictures write, and
// for each palette colour the values drawn in their place.
struct ColourRole {
  std::vector<std::string> values;
  std::vector<std::vector<std::string>> palette;
  bool empty() const { return values.empty(); }
};

// The colour roles of an item: its main colour, and its accent where the art
// has one. Both are empty for items that keep their art's colours.
struct ItemColourRoles {
  ColourRole main, accent;
};

// One colour of the palette a child recolours items from.
struct PaletteColour {
  std::string name;
  engine::Color colour;
  std::string swatch;  // the swatch button's picture, by its interface art name
};

// An item's pictures in one arm pose, where they differ from its own: a
// garment's sleeves, a held bag or toy, a coat's body with its two sleeves
// (right, left) apart. An empty picture is the item's own.
struct PosedPictures {
  engine::ui::Sprite picture;
  std::optional<std::array<engine::ui::Sprite, 4>> sleeves;
  std::array<engine::ui::Sprite, 2> coatSleeves;
};

// One item of the catalogue: its pictures, its colour roles (none for skin,
// the face items and backgrounds; an accent only where the art has one), its button icon, its
// authored lock state, lock kinds and prices.
struct CatalogueItem {
  engine::ui::Sprite picture;                 // empty for skin tones
  std::array<engine::ui::Sprite, 4> sleeves;  // right upper, left upper, right lower, left lower
  std::array<engine::ui::Sprite, 2> legs;     // right, left
  engine::Color colour;                       // skin tones
  engine::ui::Sprite icon;
  ItemColourRoles roles;
  bool locked = false, video = false, coins = false, gems = false, daily = false;
  int coinPrice = 0, gemPrice = 0;
  bool keepsTrousers = false;       // a tunic: the trousers stay on under it
  std::vector<std::string> themes;  // the show themes it suits ("beach"); none for the face
  // By arm pose (see DollPose); empty where the pose leaves the item as it is.
  std::vector<std::optional<PosedPictures>> poses;
};

// An item a doll wears: its category, its index and its colours.
struct WornItem {
  DressUpSelectedItem category = DressUpSelectedItem::skin;
  int index = 0;
  ItemColour colour;
  friend bool operator==(const WornItem&, const WornItem&) = default;
};

// A skin-coloured part of the doll, or its untinted outline.
struct BodyPart {
  std::string name;
  engine::ui::Sprite picture;
  bool tinted = true;
};

// The doll's face parts that are no items, which her expressions and blinks
// draw over the worn eyes, mouth and blush, and the catalogue pictures that
// serve as expressions as they are. Any of them may be empty.
struct FaceParts {
  engine::ui::Sprite eyesClosed, eyeWink, eyesSleepy, eyesShy, mouthSmile, mouthShy, mouthBrave,
      cheeksShy;
  engine::ui::Sprite eyesHappy, mouthLaugh, mouthSurprised;  // catalogue items
  std::vector<std::string> mouthsKeptBySmile;  // the files of worn mouths a smile keeps
  engine::Vec2 headPivot;  // where the head leans about, in the doll frame (y down)

  // Every part's picture that is there.
  std::vector<engine::ui::Sprite> Pictures() const;
};

// An arm pose of the doll: its name, the order its doll draws the slots in
// (a body part's name places that part, "bodyParts" the others, and
// "coatSleeve0" and "coatSleeve1" a posed coat's sleeves), and the body parts
// it draws anew, and its button's picture. Pose 0 is the doll at rest.
struct DollPose {
  std::string name;
  std::vector<std::string> layers;
  std::vector<BodyPart> bodyParts;
  engine::ui::Sprite icon;
};

// The item catalogue of the 18 categories, read from the content table.
struct Catalogue {
  engine::Vec2 dollSize{800, 2000};
  std::vector<BodyPart> bodyParts;
  std::vector<std::string> layers;  // the doll's slots, back to front
  std::vector<DollPose> poses;
  std::vector<PaletteColour> palette;
  std::string iconBackdrop;  // the colour of the pale round behind every icon ("#f6eeff")
  FaceParts faces;
  std::array<std::vector<CatalogueItem>, kCategoryCount> categories;

  const std::vector<CatalogueItem>& Items(DressUpSelectedItem c) const {
    return categories[static_cast<int>(c)];
  }
};

// A picture of an item in the colours chosen for it (see ItemColour): the
// main role's values swapped for palette colour `colour.colour - 1`, the
// accent's for `colour.accent - 1`; 0, or a colour outside the role's
// palette, keeps the art's own. An empty picture stays empty.
engine::ui::Sprite Recoloured(const engine::ui::Sprite& picture, const ItemColourRoles& roles,
                              ItemColour colour);

// Reads the item catalogue ("tables/catalogue.json" of the asset folder);
// throws TableError naming the file and the field when it cannot be used.
Catalogue LoadCatalogue(const std::filesystem::path& file);

}  // namespace game
