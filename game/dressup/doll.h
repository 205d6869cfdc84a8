#pragma once
#include <array>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/world_sprite.h"

namespace game {

using engine::Ref;
using engine::ui::Image;
using engine::ui::Sprite;
using engine::ui::WorldSprite;

// The slots of one doll. The player's doll, the opponent's and the archive's
// small dolls all have this shape.
struct DollSlots {
  Ref<Image> blushon, eyes, mouth, coat, socks, shoes, bag, glasses, hairband, puppet, tail, bg;
  Ref<WorldSprite> hair, wings, frock;
  std::array<Ref<Image>, 4> frockSleeves;  // right upper, left upper, right lower, left lower
  Ref<Image> shirt;
  std::array<Ref<Image>, 4> shirtSleeves;
  Ref<engine::GameObject> pant;  // the trousers group; child 2 draws the trousers picture
  Ref<Image> pantRightLeg, pantLeftLeg;

  // The scene object of a category's slot (1..17), or nullptr.
  engine::GameObject* SlotObject(int category) const;
  // The image on the trousers group's child 2, or nullptr.
  Image* PantPicture() const;
};

// Every item's pictures, by category and item index. A sleeve or leg entry
// may be empty: that item has no such part.
struct ItemSprites {
  std::vector<Sprite> blushonSprites, eyesSprites, mouthSprites, hairSprites, frockSprites,
      frockRightUpSleeveSprites, frockRightDownSleeveSprites, frockLeftUpSleeveSprites,
      frockLeftDownSleeveSprites, shirtSprites, shirtRightUpSleeveSprites,
      shirtRightDownSleeveSprites, shirtLeftUpSleeveSprites, shirtLeftDownSleeveSprites,
      pantSprites, pantRightLegSprites, pantLeftLegSprites, coatSprites, socksSprites,
      shoesSprites, bagSprites, glassesSprites, hairbandSprites, puppetSprites, wingsSprites,
      tailSprites, bgSprites;
  std::vector<engine::Color> skinColors;

  // The main picture array of a category (1..17; the trousers' main picture
  // for pant), or nullptr for skin and other values.
  const std::vector<Sprite>* Sprites(int category) const;
  std::vector<Sprite>* Sprites(int category) {
    return const_cast<std::vector<Sprite>*>(static_cast<const ItemSprites*>(this)->Sprites(category));
  }
};

// Entry i of a sprite array, or nullptr when i is outside it or the entry is empty.
const Sprite* SpriteAt(const std::vector<Sprite>& sprites, int i);

// Shows the object and puts the picture on its image, or else its world sprite.
void SetSlotPicture(engine::GameObject& slot, const Sprite& sprite);
void SetActive(const Ref<Image>& image, bool on);

// Sleeves of frock (or shirt) i: every sleeve of both garments is hidden, then
// the upper pair alone is shown when the item has no lower sleeves, all four
// when it has both lower ones, and none when only one lower picture exists.
void ApplySleeves(const DollSlots& doll, const ItemSprites& sprites, bool frock, int i);
// Legs of trousers i: hidden when the item has no leg pictures, shown with
// them when it has both, left as they are when it has only one.
void ApplyLegs(const DollSlots& doll, const ItemSprites& sprites, int i);
// Tints every skin-coloured part.
void TintBody(const std::vector<Ref<Image>>& bodyParts, const engine::Color& colour);

}  // namespace game
