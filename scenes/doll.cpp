/*
 * Builds a doll as a stack of frame-sized objects under one root and fills the picture lists that
 * dress it. BuildDoll settles a layer order, adds the parts layer by layer from back to front,
 * binds the finished tree to slots, then fills a picture table and puts on the starting look.
 * Binding has to follow the building because it searches the finished tree, and dressing has to
 * follow both because it uses the slots and the pictures. FillItemSprites also works alone,
 * refilling a table the caller holds.
 */
#include "scenes/doll.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/log.h"
#include "engine/ui/builders.h"
#include "engine/ui/particle_effect.h"
#include "engine/ui/rect.h"
#include "engine/ui/world_sprite.h"

namespace scenes {

using engine::GameObject;
using engine::Vec2;
using engine::ui::Image;
using engine::ui::Sprite;
using engine::ui::WorldSprite;
using game::DressUpSelectedItem;
namespace ui = engine::ui;

namespace {

// The slots in the order they are drawn when the catalogue names no order.
const std::vector<std::string>& DefaultLayers() {
  // Back to front: wings are behind everything and the puppet is in front. BuildDoll also uses
  // this list to complete any other order, so a slot missing here and from that order is not
  // built.
  static const std::vector<std::string> layers = {
      "wings",        "tail",  "bodyParts",    "socks",        "shoes",
      "pant",         "shirt", "shirtSleeve0", "shirtSleeve1", "shirtSleeve2",
      "shirtSleeve3", "frock", "frockSleeve0", "frockSleeve1", "frockSleeve2",
      "frockSleeve3", "coat",  "blushon",      "eyes",         "mouth",
      "glasses",      "hair",  "hairband",     "bag",          "puppet"};
  return layers;
}

// Where a category's items sit in the frame (the middle of its first picture),
// for the slot's sparkle.
Vec2 SparklePoint(const game::Catalogue& c, int category, Vec2 frame) {
  // Placements count from the frame's top left corner with y downwards, while children sit
  // relative to its centre with y upwards. In a 600 x 1000 frame, a picture at (200, 100) sized
  // 100 x 60 gives (-50, 370). With no placed picture the sparkle sits at the centre.
  for (const auto& item : c.categories[category])
    if (item.picture.placement) {
      const auto& p = *item.picture.placement;
      return {p.x + p.w / 2 - frame.x / 2, frame.y / 2 - (p.y + p.h / 2)};
    }
  return {0, 0};
}

void AddSparkle(GameObject& slot, const std::string& name, Vec2 at) {
  GameObject& g = ui::AddRectObject(slot, name, at, {10, 10});
  auto& effect = g.AddComponent<ui::ParticleEffect>();
  // Showing the object does not start the effect; it has to be played explicitly.
  effect.playOnEnable = false;
  effect.size = 34;
  effect.speed = 520;
}

// A slot object covering the doll frame, with the sparkle children its rule asks for.
GameObject& AddSlot(GameObject& doll, const game::CategoryRule& rule, Vec2 frame, Vec2 sparkle) {
  GameObject& slot = ui::AddRectObject(doll, std::string(rule.slot), {0, 0}, frame);
  // These become the slot's first children, so whatever AddCategorySlot adds comes after them.
  // Three sparkles are named Sparkle, Sparkle2 and Sparkle3.
  for (int k = 0; k < rule.sparkles; ++k)
    AddSparkle(slot, k == 0 ? "Sparkle" : "Sparkle" + std::to_string(k + 1), sparkle);
  return slot;
}

// A picture over the whole doll frame that takes no taps (sleeves, legs, the trousers picture).
Image& AddFramePicture(GameObject& parent, const std::string& name, Vec2 frame) {
  Image& image = ui::AddImage(parent, name, {0, 0}, frame, {});
  image.acceptsTaps = false;
  return image;
}

// The slot of a category, by its rule.
void AddCategorySlot(GameObject& doll, const game::CategoryRule& rule, Vec2 frame, Vec2 sparkle) {
  GameObject& slot = AddSlot(doll, rule, frame, sparkle);
  switch (rule.kind) {
    case game::SlotKind::image:
      slot.AddComponent<Image>().acceptsTaps = false;
      break;
    case game::SlotKind::worldSprite:
      slot.AddComponent<WorldSprite>();
      break;
    case game::SlotKind::trousersGroup:
      // the legs draw over the trousers picture, inside the group that hides them together
      AddFramePicture(slot, std::string(game::kTrousersPictureName), frame);
      for (std::string_view leg : game::kLegNames) AddFramePicture(slot, std::string(leg), frame);
      break;
    // These kinds draw nothing themselves, so the slot holds only its sparkles.
    case game::SlotKind::body:
    case game::SlotKind::screenBackground:
      break;
  }
}

}  // namespace

BuiltDoll BuildDoll(GameObject& parent, const std::string& name, const game::Catalogue& c,
                    Vec2 position, float scale, bool dressed, const game::DollPose* pose) {
  const Vec2 frame = c.dollSize;
  BuiltDoll doll;
  GameObject& root = ui::AddRectObject(parent, name, position, frame);
  root.localScale = {scale, scale, scale};
  doll.root = &root;

  // A pose's order wins over the catalogue's, and the catalogue's over the default.
  std::vector<std::string> layers = pose               ? pose->layers
                                    : c.layers.empty() ? DefaultLayers()
                                                       : c.layers;
  for (const std::string& extra : DefaultLayers())  // any slot the table forgot goes on top
    if (std::find(layers.begin(), layers.end(), extra) == layers.end()) layers.push_back(extra);
  // Tells whether a body part has a layer of its own; such a part is left out of the group below
  // and drawn at its own place.
  auto named = [&](const std::string& layer) {
    return std::find(layers.begin(), layers.end(), layer) != layers.end();
  };
  // A part the pose does not mention keeps its ordinary picture. Only tinted parts are handed back
  // in bodyParts, so the others never take the skin colour through that list.
  auto addPart = [&](const game::BodyPart& part) {
    engine::ui::Sprite picture = part.picture;
    if (pose)
      for (const auto& posed : pose->bodyParts)
        if (posed.name == part.name) picture = posed.picture;
    Image& img = ui::AddImage(root, part.name, {0, 0}, frame, picture);
    img.acceptsTaps = false;
    if (part.tinted) doll.bodyParts.emplace_back(&img);
  };

  for (const std::string& layer : layers) {
    if (layer == "body" || layer == "bodyParts") {
      for (const auto& part : c.bodyParts)
        if (!named(part.name)) addPart(part);
      continue;
    }
    for (const auto& part : c.bodyParts)
      if (part.name == layer) addPart(part);
    // Coat sleeves start hidden, unlike the frock and shirt sleeves below.
    for (std::string_view sleeve : game::kCoatSleeveNames)
      if (layer == sleeve) AddFramePicture(root, layer, frame).gameObject().SetActive(false);
    for (DressUpSelectedItem garment : {DressUpSelectedItem::frock, DressUpSelectedItem::shirt})
      for (int k = 0; k < 4; ++k)
        if (layer == game::SleeveName(garment, k)) AddFramePicture(root, layer, frame);
    // Starts at 1, leaving category 0 out. The rule is dereferenced unchecked, so each category
    // from 1 up must have one.
    for (int cat = 1; cat < game::kCategoryCount; ++cat) {
      const game::CategoryRule& rule = *game::RuleOf(cat);
      if (rule.slot == layer && rule.kind != game::SlotKind::screenBackground)
        AddCategorySlot(root, rule, frame, SparklePoint(c, cat, frame));
    }
  }
  // An empty string means the binding succeeded.
  if (std::string fault = game::BindDollSlots(root, doll.slots); !fault.empty()) {
    engine::Log("Doll \"" + name + "\" is built wrong: " + fault);
    std::abort();  // a builder that breaks the doll's structure is a programming error
  }

  game::ItemSprites sprites;
  // The subtraction turns the pointer into an index, so pose must point into this same catalogue's
  // poses: the third pose gives 2. No pose gives 0, the same as the first pose.
  FillItemSprites(c, sprites, pose ? static_cast<size_t>(pose - c.poses.data()) : 0);
  game::DressStartingLook(doll.slots, sprites, doll.bodyParts, dressed);
  // Sparkles wait to be played; the slots they sit in are shown and hidden.
  root.Walk([](GameObject& g) {
    if (g.GetComponent<ui::ParticleEffect>()) g.SetActive(false);
  });
  return doll;
}

// Each list is cleared and refilled in catalogue order, so position k is item k in all of them. An
// item without a picture still takes its place; skipping it would shift the items after it.
void FillItemSprites(const game::Catalogue& c, game::ItemSprites& s, size_t pose) {
  using C = DressUpSelectedItem;
  // Null when the item's list is too short for this pose or its entry is unset; callers then fall
  // back.
  auto posed = [pose](const game::CatalogueItem& item) -> const game::PosedPictures* {
    return pose < item.poses.size() && item.poses[pose] ? &*item.poses[pose] : nullptr;
  };
  for (int cat = 1; cat < game::kCategoryCount; ++cat) {
    std::vector<Sprite>* target = s.Sprites(cat);
    target->clear();
    for (const auto& item : c.categories[cat]) {
      const game::PosedPictures* p = posed(item);
      // A posed entry may leave its main picture empty, for instance when only sleeves differ; the
      // ordinary picture then stays.
      target->push_back(p && !p->picture.empty() ? p->picture : item.picture);
    }
  }
  for (C garment : {C::frock, C::shirt})
    for (int k = 0; k < 4; ++k) {
      std::vector<Sprite>& out = *s.SleeveSprites(garment, k);
      out.clear();
      for (const auto& item : c.Items(garment)) {
        const game::PosedPictures* p = posed(item);
        // Sleeves are replaced as a set of four, so an empty one in a posed set stays empty.
        out.push_back(p && p->sleeves ? (*p->sleeves)[k] : item.sleeves[k]);
      }
    }
  for (size_t k = 0; k < s.coatSleeveSprites.size(); ++k) {
    s.coatSleeveSprites[k].clear();
    for (const auto& item : c.Items(C::coat)) {
      const game::PosedPictures* p = posed(item);
      // Without posed pictures there is no separate coat sleeve; the empty sprite keeps the index
      // in step.
      s.coatSleeveSprites[k].push_back(p ? p->coatSleeves[k] : Sprite());
    }
  }
  for (int leg = 0; leg < 2; ++leg) {
    std::vector<Sprite>& out = s.LegSprites(leg);
    out.clear();
    // Legs have no posed variant here, so each pose gets the same pictures.
    for (const auto& item : c.Items(C::pant)) out.push_back(item.legs[leg]);
  }
  s.skinColors.clear();
  for (const auto& item : c.Items(C::skin)) s.skinColors.push_back(item.colour);
  s.frockKeepsTrousers.clear();
  for (const auto& item : c.Items(C::frock)) s.frockKeepsTrousers.push_back(item.keepsTrousers);
  // Built as a new table and then swapped in, so the previous one is not altered. Unlike the
  // picture lists it includes category 0, so a category number indexes it directly.
  auto roles =
      std::make_shared<std::array<std::vector<game::ItemColourRoles>, game::kCategoryCount>>();
  for (int cat = 0; cat < game::kCategoryCount; ++cat)
    for (const auto& item : c.categories[cat]) (*roles)[cat].push_back(item.roles);
  s.colourRoles = std::move(roles);
}

}  // namespace scenes
