#include "game/dressup/doll.h"

#include "game/dressup/dress_up_selected_item.h"

namespace game {

using engine::GameObject;

namespace {
template <class T>
GameObject* ObjectOf(const Ref<T>& r) {
  T* t = r.get();
  return t ? &t->gameObject() : nullptr;
}
}  // namespace

GameObject* DollSlots::SlotObject(int category) const {
  using C = DressUpSelectedItem;
  switch (static_cast<C>(category)) {
    case C::blushon: return ObjectOf(blushon);
    case C::eyes: return ObjectOf(eyes);
    case C::mouth: return ObjectOf(mouth);
    case C::hair: return ObjectOf(hair);
    case C::frock: return ObjectOf(frock);
    case C::shirt: return ObjectOf(shirt);
    case C::pant: return pant.get();
    case C::coat: return ObjectOf(coat);
    case C::socks: return ObjectOf(socks);
    case C::shoes: return ObjectOf(shoes);
    case C::bag: return ObjectOf(bag);
    case C::glasses: return ObjectOf(glasses);
    case C::hairband: return ObjectOf(hairband);
    case C::puppet: return ObjectOf(puppet);
    case C::wings: return ObjectOf(wings);
    case C::tail: return ObjectOf(tail);
    case C::bg: return ObjectOf(bg);
    default: return nullptr;
  }
}

Image* DollSlots::PantPicture() const {
  GameObject* group = pant.get();
  GameObject* child = group ? group->child(2) : nullptr;
  return child ? child->GetComponent<Image>() : nullptr;
}

const std::vector<Sprite>* ItemSprites::Sprites(int category) const {
  using C = DressUpSelectedItem;
  switch (static_cast<C>(category)) {
    case C::blushon: return &blushonSprites;
    case C::eyes: return &eyesSprites;
    case C::mouth: return &mouthSprites;
    case C::hair: return &hairSprites;
    case C::frock: return &frockSprites;
    case C::shirt: return &shirtSprites;
    case C::pant: return &pantSprites;
    case C::coat: return &coatSprites;
    case C::socks: return &socksSprites;
    case C::shoes: return &shoesSprites;
    case C::bag: return &bagSprites;
    case C::glasses: return &glassesSprites;
    case C::hairband: return &hairbandSprites;
    case C::puppet: return &puppetSprites;
    case C::wings: return &wingsSprites;
    case C::tail: return &tailSprites;
    case C::bg: return &bgSprites;
    default: return nullptr;
  }
}

const Sprite* SpriteAt(const std::vector<Sprite>& sprites, int i) {
  if (i < 0 || i >= static_cast<int>(sprites.size()) || sprites[i].empty()) return nullptr;
  return &sprites[i];
}

void SetSlotPicture(GameObject& slot, const Sprite& sprite) {
  if (auto* image = slot.GetComponent<Image>())
    image->sprite = sprite;
  else if (auto* world = slot.GetComponent<WorldSprite>())
    world->sprite = sprite;
}

void SetActive(const Ref<Image>& image, bool on) {
  if (Image* i = image.get()) i->gameObject().SetActive(on);
}

void ApplySleeves(const DollSlots& doll, const ItemSprites& s, bool frock, int i) {
  for (const auto& sleeve : doll.frockSleeves) SetActive(sleeve, false);
  for (const auto& sleeve : doll.shirtSleeves) SetActive(sleeve, false);
  const auto& sleeves = frock ? doll.frockSleeves : doll.shirtSleeves;
  const Sprite* pictures[4] = {
      SpriteAt(frock ? s.frockRightUpSleeveSprites : s.shirtRightUpSleeveSprites, i),
      SpriteAt(frock ? s.frockLeftUpSleeveSprites : s.shirtLeftUpSleeveSprites, i),
      SpriteAt(frock ? s.frockRightDownSleeveSprites : s.shirtRightDownSleeveSprites, i),
      SpriteAt(frock ? s.frockLeftDownSleeveSprites : s.shirtLeftDownSleeveSprites, i)};
  int shown = 0;
  if (!pictures[2] && !pictures[3])
    shown = pictures[0] && pictures[1] ? 2 : 0;
  else if (pictures[2] && pictures[3])
    shown = 4;
  for (int k = 0; k < shown; ++k) {
    Image* sleeve = sleeves[k].get();
    if (!sleeve || !pictures[k]) continue;  // lower sleeves without upper ones show what exists
    sleeve->sprite = *pictures[k];
    sleeve->gameObject().SetActive(true);
  }
}

void ApplyLegs(const DollSlots& doll, const ItemSprites& s, int i) {
  const Sprite* right = SpriteAt(s.pantRightLegSprites, i);
  const Sprite* left = SpriteAt(s.pantLeftLegSprites, i);
  if (!right && !left) {
    SetActive(doll.pantRightLeg, false);
    SetActive(doll.pantLeftLeg, false);
  } else if (right && left) {
    if (Image* r = doll.pantRightLeg.get()) {
      r->sprite = *right;
      r->gameObject().SetActive(true);
    }
    if (Image* l = doll.pantLeftLeg.get()) {
      l->sprite = *left;
      l->gameObject().SetActive(true);
    }
  }
}

void TintBody(const std::vector<Ref<Image>>& bodyParts, const engine::Color& colour) {
  for (const auto& part : bodyParts)
    if (Image* p = part.get()) p->color = colour;
}

}  // namespace game
