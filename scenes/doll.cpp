#include "scenes/doll.h"

#include <algorithm>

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

constexpr const char* kSleeveNames[2] = {"frockSleeve", "shirtSleeve"};

// The slots in the order they are drawn when the catalogue names no order.
const std::vector<std::string>& DefaultLayers() {
  static const std::vector<std::string> layers = {
      "wings", "tail", "bodyParts", "socks", "shoes", "pant", "shirt", "shirtSleeve0", "shirtSleeve1",
      "shirtSleeve2", "shirtSleeve3", "frock", "frockSleeve0", "frockSleeve1", "frockSleeve2",
      "frockSleeve3", "coat", "blushon", "eyes", "mouth", "glasses", "hair", "hairband", "bag", "puppet"};
  return layers;
}

// Where a category's items sit in the frame (the middle of its first picture),
// for the slot's sparkle.
Vec2 SparklePoint(const game::Catalogue& c, int category, Vec2 frame) {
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
  effect.playOnEnable = false;
  effect.size = 34;
  effect.speed = 520;
}

// A slot object covering the doll frame, with its sparkle child.
GameObject& AddSlot(GameObject& doll, const std::string& name, Vec2 frame, Vec2 sparkle) {
  GameObject& slot = ui::AddRectObject(doll, name, {0, 0}, frame);
  AddSparkle(slot, "Sparkle", sparkle);
  return slot;
}

Image& AddSlotImage(GameObject& doll, const std::string& name, Vec2 frame, Vec2 sparkle) {
  GameObject& slot = AddSlot(doll, name, frame, sparkle);
  auto& image = slot.AddComponent<Image>();
  image.acceptsTaps = false;
  AddSparkle(slot, "Sparkle2", sparkle);
  return image;
}

WorldSprite& AddSlotSprite(GameObject& doll, const std::string& name, Vec2 frame, Vec2 sparkle) {
  return AddSlot(doll, name, frame, sparkle).AddComponent<WorldSprite>();
}

const Sprite& FirstPicture(const game::Catalogue& c, DressUpSelectedItem cat) {
  static const Sprite none;
  const auto& items = c.Items(cat);
  return items.empty() ? none : items[0].picture;
}

}  // namespace

BuiltDoll BuildDoll(GameObject& parent, const std::string& name, const game::Catalogue& c, Vec2 position,
                    float scale, bool dressed) {
  using C = DressUpSelectedItem;
  const Vec2 frame = c.dollSize;
  BuiltDoll doll;
  GameObject& root = ui::AddRectObject(parent, name, position, frame);
  root.localScale = {scale, scale, scale};
  doll.root = &root;
  game::DollSlots& s = doll.slots;
  auto sparkle = [&](C cat) { return SparklePoint(c, static_cast<int>(cat), frame); };
  auto image = [&](const std::string& slot, C cat) -> engine::Ref<Image> {
    return &AddSlotImage(root, slot, frame, sparkle(cat));
  };

  std::vector<std::string> layers = c.layers.empty() ? DefaultLayers() : c.layers;
  for (const std::string& extra : DefaultLayers())  // any slot the table forgot goes on top
    if (std::find(layers.begin(), layers.end(), extra) == layers.end()) layers.push_back(extra);

  for (const std::string& layer : layers) {
    if (layer == "body" || layer == "bodyParts") {
      for (const auto& part : c.bodyParts) {
        Image& img = ui::AddImage(root, part.name, {0, 0}, frame, part.picture);
        img.acceptsTaps = false;
        if (part.tinted) doll.bodyParts.emplace_back(&img);
      }
      continue;
    }
    bool isSleeve = false;
    for (int g = 0; g < 2; ++g)
      for (int k = 0; k < 4; ++k)
        if (layer == kSleeveNames[g] + std::to_string(k)) {
          (g == 0 ? s.frockSleeves : s.shirtSleeves)[k] = image(layer, g == 0 ? C::frock : C::shirt);
          isSleeve = true;
        }
    if (isSleeve) continue;
    int cat = -1;
    for (int i = 1; i < game::kCategoryCount; ++i)
      if (game::kCategoryNames[i] == layer) cat = i;
    if (cat < 0 || cat == static_cast<int>(C::bg)) continue;
    switch (static_cast<C>(cat)) {
      case C::hair: s.hair = &AddSlotSprite(root, layer, frame, sparkle(C::hair)); break;
      case C::wings: s.wings = &AddSlotSprite(root, layer, frame, sparkle(C::wings)); break;
      case C::frock: s.frock = &AddSlotSprite(root, layer, frame, sparkle(C::frock)); break;
      case C::pant: {
        GameObject& group = AddSlot(root, "pant", frame, sparkle(C::pant));
        AddSparkle(group, "Sparkle2", sparkle(C::pant));
        ui::AddImage(group, "pantPicture", {0, 0}, frame, {}).acceptsTaps = false;
        s.pant = &group;
        s.pantRightLeg = &AddSlotImage(group, "pantRightLeg", frame, sparkle(C::pant));
        s.pantLeftLeg = &AddSlotImage(group, "pantLeftLeg", frame, sparkle(C::pant));
        break;
      }
      default: {
        engine::Ref<Image> slot = image(layer, static_cast<C>(cat));
        switch (static_cast<C>(cat)) {
          case C::blushon: s.blushon = slot; break;
          case C::eyes: s.eyes = slot; break;
          case C::mouth: s.mouth = slot; break;
          case C::shirt: s.shirt = slot; break;
          case C::coat: s.coat = slot; break;
          case C::socks: s.socks = slot; break;
          case C::shoes: s.shoes = slot; break;
          case C::bag: s.bag = slot; break;
          case C::glasses: s.glasses = slot; break;
          case C::hairband: s.hairband = slot; break;
          case C::puppet: s.puppet = slot; break;
          case C::tail: s.tail = slot; break;
          default: break;
        }
      }
    }
  }

  // Starting look: every item slot hidden, then the face and hair entry 0,
  // and on the player's doll the default dress.
  for (int cat = 1; cat < game::kCategoryCount; ++cat)
    if (GameObject* slot = s.SlotObject(cat)) slot->SetActive(false);
  for (auto* sleeves : {&s.frockSleeves, &s.shirtSleeves})
    for (auto& sleeve : *sleeves) game::SetActive(sleeve, false);
  for (C cat : {C::eyes, C::mouth, C::hair})
    if (GameObject* slot = s.SlotObject(static_cast<int>(cat))) {
      if (!FirstPicture(c, cat).empty()) game::SetSlotPicture(*slot, FirstPicture(c, cat));
      slot->SetActive(true);
    }
  if (dressed) {
    if (GameObject* frock = s.SlotObject(static_cast<int>(C::frock))) {
      game::SetSlotPicture(*frock, FirstPicture(c, C::frock));
      frock->SetActive(true);
    }
    // The hidden trousers group holds the first trousers, which a shirt shows
    // until other trousers are chosen.
    if (!c.Items(C::pant).empty()) {
      const auto& first = c.Items(C::pant)[0];
      if (Image* picture = s.PantPicture()) picture->sprite = first.picture;
      if (Image* right = s.pantRightLeg.get(); right && !first.legs[0].empty()) {
        right->sprite = first.legs[0];
        right->gameObject().SetActive(true);
      }
      if (Image* left = s.pantLeftLeg.get(); left && !first.legs[1].empty()) {
        left->sprite = first.legs[1];
        left->gameObject().SetActive(true);
      }
    }
  }
  // Sparkles wait to be played; the slots they sit in are shown and hidden.
  root.Walk([](GameObject& g) {
    if (g.GetComponent<ui::ParticleEffect>()) g.SetActive(false);
  });
  if (!c.Items(C::skin).empty()) game::TintBody(doll.bodyParts, c.Items(C::skin)[0].colour);
  return doll;
}

void FillItemSprites(const game::Catalogue& c, game::ItemSprites& s) {
  using C = DressUpSelectedItem;
  for (int cat = 1; cat < game::kCategoryCount; ++cat) {
    std::vector<Sprite>* target = s.Sprites(cat);
    target->clear();
    for (const auto& item : c.categories[cat]) target->push_back(item.picture);
  }
  auto fill = [&](C cat, std::vector<Sprite>& out, auto pick) {
    out.clear();
    for (const auto& item : c.Items(cat)) out.push_back(pick(item));
  };
  fill(C::frock, s.frockRightUpSleeveSprites, [](const auto& i) { return i.sleeves[0]; });
  fill(C::frock, s.frockLeftUpSleeveSprites, [](const auto& i) { return i.sleeves[1]; });
  fill(C::frock, s.frockRightDownSleeveSprites, [](const auto& i) { return i.sleeves[2]; });
  fill(C::frock, s.frockLeftDownSleeveSprites, [](const auto& i) { return i.sleeves[3]; });
  fill(C::shirt, s.shirtRightUpSleeveSprites, [](const auto& i) { return i.sleeves[0]; });
  fill(C::shirt, s.shirtLeftUpSleeveSprites, [](const auto& i) { return i.sleeves[1]; });
  fill(C::shirt, s.shirtRightDownSleeveSprites, [](const auto& i) { return i.sleeves[2]; });
  fill(C::shirt, s.shirtLeftDownSleeveSprites, [](const auto& i) { return i.sleeves[3]; });
  fill(C::pant, s.pantRightLegSprites, [](const auto& i) { return i.legs[0]; });
  fill(C::pant, s.pantLeftLegSprites, [](const auto& i) { return i.legs[1]; });
  s.skinColors.clear();
  for (const auto& item : c.Items(C::skin)) s.skinColors.push_back(item.colour);
}

}  // namespace scenes
