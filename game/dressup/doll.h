#pragma once
// The doll description: the one place that says how the 18 categories sit on
// a doll and how they tie together. The player's doll, the opponent's, the
// archive's dolls, the contact sheets and the scene builder all read it:
//
//  - RuleOf(category): the slot a category fills (its object name and kind),
//    how many sparkle children the slot has and what taking it off does;
//  - FrockKeepsTrousers, SleevesOf, LegsOf: which frocks keep the trousers,
//    and the sleeve and leg variants of a garment;
//  - WearItem, TakeOffItem, DressBareLook, DressStartingLook: the dressing
//    rules, applied to a doll's slots (DollSlots) with the item pictures
//    (ItemSprites);
//  - SlotSparkle, TrousersPicture: the children the design fixes by position
//    (a slot's sparkles are its children 0 and 1, the trousers picture is the
//    trousers group's child 2); BindDollSlots and CheckSlotStructure, which
//    the scene builder runs on the doll it builds;
//  - DollDrawing: what a doll draws, slot by slot, in drawing order.
//
// A renderer that draws a saved outfit onto a doll (the archive) builds the
// doll with scenes::BuildDoll (or binds its own with BindDollSlots), fills an
// ItemSprites with scenes::FillItemSprites, then calls WearItem for each worn
// category in category order (TrousersRule::followGarment) and TintBody for
// the skin tone.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/particle_effect.h"
#include "engine/ui/world_sprite.h"
#include "game/content/catalogue.h"
#include "game/state/dress_up_selected_item.h"
#include "game/state/item_colour.h"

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
  Ref<engine::GameObject> pant;  // the trousers group; see TrousersPicture
  Ref<Image> pantRightLeg, pantLeftLeg;
  // A posed doll's coat sleeves (right, left), drawn apart from the coat's
  // body; a doll at rest has none and wears each coat as one picture.
  std::array<Ref<Image>, 2> coatSleeves;

  // The scene object of a category's slot (1..17), or nullptr.
  engine::GameObject* SlotObject(int category) const;
  // The trousers picture of the trousers group, or nullptr.
  Image* PantPicture() const;
};

// Every item's pictures, by category and item index. A sleeve or leg entry
// may be empty: that item has no such part.
struct ItemSprites {
  std::vector<Sprite> blushonSprites, eyesSprites, mouthSprites, hairSprites, frockSprites,
      frockRightUpSleeveSprites, frockRightDownSleeveSprites, frockLeftUpSleeveSprites,
      frockLeftDownSleeveSprites, shirtSprites, shirtRightUpSleeveSprites,
      shirtRightDownSleeveSprites, shirtLeftUpSleeveSprites, shirtLeftDownSleeveSprites,
      pantSprites, pantRightLegSprites, pantLeftLegSprites, coatSprites, socksSprites, shoesSprites,
      bagSprites, glassesSprites, hairbandSprites, puppetSprites, wingsSprites, tailSprites,
      bgSprites;
  // A posed coat's sleeves (right, left), by coat index; empty at rest.
  std::array<std::vector<Sprite>, 2> coatSleeveSprites;
  std::vector<engine::Color> skinColors;
  std::vector<bool> frockKeepsTrousers;  // by frock index: the catalogue's tunics
  // Each item's colour roles by category and index, shared by the copies.
  std::shared_ptr<const std::array<std::vector<ItemColourRoles>, kCategoryCount>> colourRoles;

  // A picture of item i of a category in the colours given: Recoloured with
  // the item's roles, or the picture as it is when the item has none.
  Sprite Coloured(int category, int i, const Sprite& picture, ItemColour colour) const;

  // The main picture array of a category (1..17; the trousers' main picture
  // for pant), or nullptr for skin and other values.
  const std::vector<Sprite>* Sprites(int category) const;
  std::vector<Sprite>* Sprites(int category);
  // Sleeve pictures of a garment (frock or shirt) in sleeve order (right
  // upper, left upper, right lower, left lower); nullptr for other categories.
  std::vector<Sprite>* SleeveSprites(DressUpSelectedItem garment, int sleeve);
  const std::vector<Sprite>* SleeveSprites(DressUpSelectedItem garment, int sleeve) const;
  // Leg pictures of the trousers: 0 right, 1 left.
  std::vector<Sprite>& LegSprites(int leg) {
    return leg == 0 ? pantRightLegSprites : pantLeftLegSprites;
  }
  const std::vector<Sprite>& LegSprites(int leg) const {
    return leg == 0 ? pantRightLegSprites : pantLeftLegSprites;
  }
};

// ---- The description ----

enum class SlotKind {
  body,              // skin: the tinted body parts, no slot of its own
  image,             // an Image on the slot object
  worldSprite,       // a WorldSprite on the slot object (hair, wings, frock)
  trousersGroup,     // the trousers group: sparkles, the picture, the two legs
  screenBackground,  // bg: the screen's background, not a part of the doll
};

// What taking a category off does to its slot.
enum class TakeOff {
  nothing,    // skin and background
  hide,       // the slot is hidden
  showFirst,  // the slot shows entry 0 (the default look)
};

struct CategoryRule {
  DressUpSelectedItem category;
  std::string_view slot;  // the slot object's name on the doll; empty when the doll has none
  SlotKind kind;
  int sparkles;  // sparkle children at the front of the slot; equipping plays each
  TakeOff takeOff;
};

// The rule of a category, or nullptr outside 0..17.
const CategoryRule* RuleOf(int category);
inline const CategoryRule& RuleOf(DressUpSelectedItem category) {
  return *RuleOf(static_cast<int>(category));
}

// The object names of a garment's four sleeves ("frockSleeve0" ...) and of
// the trousers' legs and picture.
std::string SleeveName(DressUpSelectedItem garment, int sleeve);
inline constexpr std::array<std::string_view, 2> kLegNames = {"pantRightLeg", "pantLeftLeg"};
inline constexpr std::string_view kTrousersPictureName = "pantPicture";
inline constexpr std::array<std::string_view, 2> kCoatSleeveNames = {"coatSleeve0", "coatSleeve1"};
inline constexpr size_t kTrousersPictureChild = 2;  // after the group's two sparkles

// Whether frock i keeps the trousers on: the tunics the catalogue marks so.
// Every other frock hides them; a shirt always shows them.
bool FrockKeepsTrousers(const ItemSprites& sprites, int frockIndex);

// Which sleeves a garment item shows: the upper pair when it has no lower
// sleeve pictures, all four when it has both lower ones, none when it has
// only one lower picture.
enum class SleeveVariant { none, upper, all };
SleeveVariant SleevesOf(const ItemSprites& sprites, DressUpSelectedItem garment, int i);
// Which legs trousers show: none without leg pictures, both with both, and
// the legs are left as they are with only one.
enum class LegVariant { none, both, unchanged };
LegVariant LegsOf(const ItemSprites& sprites, int i);

// Whether a garment decides the trousers. The player's and the archive's
// dolls follow the garment (FrockKeepsTrousers); the opponent's trousers are
// dressed on their own and a frock leaves them as they are.
enum class TrousersRule { followGarment, untouched };

// ---- The dressing rules ----

// Puts item i of a category (1..17) on a doll in `colour`: its slot shows the picture;
// a coat shows its own sleeves on a posed doll; a frock or a shirt sets its sleeves, hides the
// other garment and its sleeves and (by `trousers`) sets the trousers; trousers set their legs and
// show the trousers group; the background only changes its picture. Returns
// false and changes nothing when the doll has no such slot or item i has no
// picture.
bool WearItem(const DollSlots& doll, const ItemSprites& sprites, DressUpSelectedItem category,
              int i, TrousersRule trousers = TrousersRule::followGarment, ItemColour colour = {});
// Takes the category off the doll by its rule's TakeOff. A shirt taken off
// shows shirt 0 with its upper sleeves; a frock taken off shows frock 0
// without sleeves; trousers taken off show trousers 0.
void TakeOffItem(const DollSlots& doll, const ItemSprites& sprites, DressUpSelectedItem category);
// The bare look a reset returns to: every slot and sleeve hidden but eyes,
// mouth and hair, and on a `dressed` doll frock 0, each showing entry 0.
// Only what is shown changes: the trousers picture and the tint stay.
void DressBareLook(const DollSlots& doll, const ItemSprites& sprites, bool dressed);
// The look a doll starts in: every slot hidden but eyes, mouth and hair
// (entry 0); a `dressed` doll also wears frock 0, and its hidden trousers
// group holds trousers 0 with its legs, which a shirt shows until other
// trousers are chosen. The body takes skin tone 0.
void DressStartingLook(const DollSlots& doll, const ItemSprites& sprites,
                       const std::vector<Ref<Image>>& bodyParts, bool dressed);

// Entry i of a sprite array, or nullptr when i is outside it or the entry is empty.
const Sprite* SpriteAt(const std::vector<Sprite>& sprites, int i);
// Puts the picture on the slot's image, or else its world sprite.
void SetSlotPicture(engine::GameObject& slot, const Sprite& sprite);
void SetActive(const Ref<Image>& image, bool on);
// Sleeves of frock (or shirt) i: every sleeve of both garments is hidden, then
// those of the item's SleeveVariant are shown with its pictures.
void ApplySleeves(const DollSlots& doll, const ItemSprites& sprites, bool frock, int i,
                  ItemColour colour = {});
// Legs of trousers i by their LegVariant.
void ApplyLegs(const DollSlots& doll, const ItemSprites& sprites, int i, ItemColour colour = {});
// Tints every skin-coloured part.
void TintBody(const std::vector<Ref<Image>>& bodyParts, const engine::Color& colour);

// ---- The structure the design fixes ----

// Sparkle k (0 or 1) of a slot: the particle effect on its child k, or nullptr.
engine::ui::ParticleEffect* SlotSparkle(const engine::GameObject& slot, int k);
// The trousers picture: the image on the trousers group's child 2, or nullptr.
Image* TrousersPicture(const engine::GameObject& trousersGroup);
// Fills `slots` from a doll built under `root`: each category's slot is the
// child named as its rule says, the sleeves and legs are found by their names
// (a posed doll's coat sleeves too, where it has them).
// Each slot found is checked with CheckSlotStructure. Returns the first fault
// (a missing slot or a wrong structure), empty when the doll is whole. The
// background is not part of a doll and stays empty.
std::string BindDollSlots(const engine::GameObject& root, DollSlots& slots);
// Empty when a slot object has the structure its rule asks for (its widget,
// its sparkle children in front, and for the trousers group the picture as
// child 2 and the two legs); otherwise a sentence saying what is wrong.
std::string CheckSlotStructure(const engine::GameObject& slot, const CategoryRule& rule);

// ---- What a doll draws ----

// One picture a doll draws: the slot it belongs to (a slot's object name, a
// body part's name, or "pant" for the trousers picture), the picture and its
// colour.
struct DrawnPicture {
  std::string slot;
  Sprite sprite;
  engine::Color colour;
  friend bool operator==(const DrawnPicture&, const DrawnPicture&) = default;
};
// Every picture shown under a doll's root, in drawing order (sparkles and
// colour boxes left out).
std::vector<DrawnPicture> DollDrawing(const engine::GameObject& dollRoot);

}  // namespace game
