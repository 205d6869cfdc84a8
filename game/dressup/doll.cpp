/*
 * Dresses a doll by rule tables instead of a branch per category. kRules says what kind of slot a
 * category has and what taking its item off means, and kFields says which members hold its slot
 * and pictures. The slots have to be filled first, as BindDollSlots does from a doll's root;
 * WearItem, TakeOffItem and the two Dress functions then change pictures and visibility through
 * them, while DollDrawing reads back what a doll shows. References and pictures may be missing, so
 * lookups return null and the steps depending on them are skipped.
 */
#include "game/dressup/doll.h"

#include <optional>

namespace game {

using engine::GameObject;
using C = DressUpSelectedItem;

namespace {

// RuleOf uses the category number as the index, so the rows must stay in enum order. A row gives
// the category, the slot object's name, its kind, how many of its first children are sparkles, and
// what taking the item off does. Skin has no slot of its own: it is a tint on the body parts.
constexpr std::array<CategoryRule, kCategoryCount> kRules = {{
    {C::skin, "", SlotKind::body, 0, TakeOff::nothing},
    {C::blushon, "blushon", SlotKind::image, 2, TakeOff::hide},
    {C::eyes, "eyes", SlotKind::image, 2, TakeOff::showFirst},
    {C::mouth, "mouth", SlotKind::image, 2, TakeOff::showFirst},
    {C::hair, "hair", SlotKind::worldSprite, 1, TakeOff::showFirst},
    {C::frock, "frock", SlotKind::worldSprite, 1, TakeOff::showFirst},
    {C::shirt, "shirt", SlotKind::image, 2, TakeOff::showFirst},
    {C::pant, "pant", SlotKind::trousersGroup, 2, TakeOff::showFirst},
    {C::coat, "coat", SlotKind::image, 2, TakeOff::hide},
    {C::socks, "socks", SlotKind::image, 2, TakeOff::hide},
    {C::shoes, "shoes", SlotKind::image, 2, TakeOff::hide},
    {C::bag, "bag", SlotKind::image, 2, TakeOff::hide},
    {C::glasses, "glasses", SlotKind::image, 2, TakeOff::hide},
    {C::hairband, "hairband", SlotKind::image, 2, TakeOff::hide},
    {C::puppet, "puppet", SlotKind::image, 2, TakeOff::hide},
    {C::wings, "wings", SlotKind::worldSprite, 1, TakeOff::hide},
    {C::tail, "tail", SlotKind::image, 2, TakeOff::hide},
    {C::bg, "bg", SlotKind::screenBackground, 0, TakeOff::nothing},
}};

// Where each category lives in DollSlots and ItemSprites.
struct CategoryFields {
  // At most one of image and world is set. Skin and trousers have neither, so SlotObject answers
  // for trousers before it looks here.
  Ref<Image> DollSlots::*image = nullptr;
  Ref<WorldSprite> DollSlots::*world = nullptr;
  std::vector<Sprite> ItemSprites::*sprites = nullptr;
};
// Same row order as kRules; the two tables have to grow together.
constexpr std::array<CategoryFields, kCategoryCount> kFields = {{
    {},
    {&DollSlots::blushon, nullptr, &ItemSprites::blushonSprites},
    {&DollSlots::eyes, nullptr, &ItemSprites::eyesSprites},
    {&DollSlots::mouth, nullptr, &ItemSprites::mouthSprites},
    {nullptr, &DollSlots::hair, &ItemSprites::hairSprites},
    {nullptr, &DollSlots::frock, &ItemSprites::frockSprites},
    {&DollSlots::shirt, nullptr, &ItemSprites::shirtSprites},
    {nullptr, nullptr, &ItemSprites::pantSprites},  // the trousers group is DollSlots::pant
    {&DollSlots::coat, nullptr, &ItemSprites::coatSprites},
    {&DollSlots::socks, nullptr, &ItemSprites::socksSprites},
    {&DollSlots::shoes, nullptr, &ItemSprites::shoesSprites},
    {&DollSlots::bag, nullptr, &ItemSprites::bagSprites},
    {&DollSlots::glasses, nullptr, &ItemSprites::glassesSprites},
    {&DollSlots::hairband, nullptr, &ItemSprites::hairbandSprites},
    {&DollSlots::puppet, nullptr, &ItemSprites::puppetSprites},
    {nullptr, &DollSlots::wings, &ItemSprites::wingsSprites},
    {&DollSlots::tail, nullptr, &ItemSprites::tailSprites},
    {&DollSlots::bg, nullptr, &ItemSprites::bgSprites},
}};

// Sleeve pictures by garment (0 frock, 1 shirt) and sleeve.
constexpr std::vector<Sprite> ItemSprites::*kSleeveFields[2][4] = {
    {&ItemSprites::frockRightUpSleeveSprites, &ItemSprites::frockLeftUpSleeveSprites,
     &ItemSprites::frockRightDownSleeveSprites, &ItemSprites::frockLeftDownSleeveSprites},
    {&ItemSprites::shirtRightUpSleeveSprites, &ItemSprites::shirtLeftUpSleeveSprites,
     &ItemSprites::shirtRightDownSleeveSprites, &ItemSprites::shirtLeftDownSleeveSprites}};

int GarmentIndex(C garment) {
  return garment == C::frock ? 0 : garment == C::shirt ? 1 : -1;
}

template <class T>
GameObject* ObjectOf(const Ref<T>& r) {
  T* t = r.get();
  return t ? &t->gameObject() : nullptr;
}

// Without a picture this changes nothing, not even visibility, so callers that need a slot empty
// hide it first.
void ShowWithPicture(const Ref<Image>& image, const Sprite* picture) {
  Image* i = image.get();
  if (!i || !picture) return;
  i->sprite = *picture;
  i->gameObject().SetActive(true);
}

// The picture of item i in its colours, or nullptr when there is none.
std::optional<Sprite> ColouredAt(const ItemSprites& s, C category,
                                 const std::vector<Sprite>& pictures, int i, ItemColour colour) {
  const Sprite* picture = SpriteAt(pictures, i);
  if (!picture) return std::nullopt;
  return s.Coloured(static_cast<int>(category), i, *picture, colour);
}

void ShowWithPicture(const Ref<Image>& image, const std::optional<Sprite>& picture) {
  ShowWithPicture(image, picture ? &*picture : nullptr);
}

}  // namespace

const CategoryRule* RuleOf(int category) {
  return IsCategory(category) ? &kRules[category] : nullptr;
}

std::string SleeveName(C garment, int sleeve) {
  return std::string(garment == C::frock ? "frockSleeve" : "shirtSleeve") + std::to_string(sleeve);
}

// A frock index past the end of the list counts as one that does not keep the trousers.
bool FrockKeepsTrousers(const ItemSprites& sprites, int frockIndex) {
  return frockIndex >= 0 && static_cast<size_t>(frockIndex) < sprites.frockKeepsTrousers.size() &&
         sprites.frockKeepsTrousers[static_cast<size_t>(frockIndex)];
}

GameObject* DollSlots::SlotObject(int category) const {
  if (!IsCategory(category)) return nullptr;
  if (category == static_cast<int>(C::pant)) return pant.get();
  const CategoryFields& f = kFields[category];
  if (f.image) return ObjectOf(this->*f.image);
  if (f.world) return ObjectOf(this->*f.world);
  return nullptr;
}

Image* DollSlots::PantPicture() const {
  GameObject* group = pant.get();
  return group ? TrousersPicture(*group) : nullptr;
}

// Falls back to the picture as given when there are no roles for the category or the item, so a
// roles list may be shorter than its sprite list.
Sprite ItemSprites::Coloured(int category, int i, const Sprite& picture, ItemColour colour) const {
  if (!colourRoles || !IsCategory(category) || i < 0) return picture;
  const auto& roles = (*colourRoles)[static_cast<size_t>(category)];
  if (static_cast<size_t>(i) >= roles.size()) return picture;
  return Recoloured(picture, roles[static_cast<size_t>(i)], colour);
}

const std::vector<Sprite>* ItemSprites::Sprites(int category) const {
  if (!IsCategory(category) || !kFields[category].sprites) return nullptr;
  return &(this->*kFields[category].sprites);
}

std::vector<Sprite>* ItemSprites::Sprites(int category) {
  if (!IsCategory(category) || !kFields[category].sprites) return nullptr;
  return &(this->*kFields[category].sprites);
}

const std::vector<Sprite>* ItemSprites::SleeveSprites(C garment, int sleeve) const {
  int g = GarmentIndex(garment);
  if (g < 0 || sleeve < 0 || sleeve >= 4) return nullptr;
  return &(this->*kSleeveFields[g][sleeve]);
}

// Only the const added for the call is cast away, as the object itself is not const here; the
// lookup stays in one place.
std::vector<Sprite>* ItemSprites::SleeveSprites(C garment, int sleeve) {
  return const_cast<std::vector<Sprite>*>(
      static_cast<const ItemSprites*>(this)->SleeveSprites(garment, sleeve));
}

// Sleeves come in pairs, 0 and 1 upper, 2 and 3 lower. Two upper pictures alone give upper, two
// lower ones give all even if an upper one is missing, and a single lower one gives none: with
// pictures for 0, 1 and 2, p[3] is null and no sleeve is shown.
SleeveVariant SleevesOf(const ItemSprites& s, C garment, int i) {
  const Sprite* p[4] = {};
  for (int k = 0; k < 4; ++k)
    if (const auto* sprites = s.SleeveSprites(garment, k)) p[k] = SpriteAt(*sprites, i);
  if (!p[2] && !p[3]) return p[0] && p[1] ? SleeveVariant::upper : SleeveVariant::none;
  return p[2] && p[3] ? SleeveVariant::all : SleeveVariant::none;
}

// One leg picture without the other gives unchanged, so ApplyLegs then leaves both legs as they
// were before.
LegVariant LegsOf(const ItemSprites& s, int i) {
  const Sprite* right = SpriteAt(s.pantRightLegSprites, i);
  const Sprite* left = SpriteAt(s.pantLeftLegSprites, i);
  if (!right && !left) return LegVariant::none;
  return right && left ? LegVariant::both : LegVariant::unchanged;
}

// A negative index, one past the end and an empty sprite all give nullptr, so callers can pass an
// unchecked item index. The pointer leads into the vector and must not be kept across a change of
// its size.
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

void ApplySleeves(const DollSlots& doll, const ItemSprites& s, bool frock, int i,
                  ItemColour colour) {
  // The sleeves of both garments are hidden first, because the loop below only shows sleeves and
  // would leave those of the previous garment on.
  for (const auto& sleeve : doll.frockSleeves) SetActive(sleeve, false);
  for (const auto& sleeve : doll.shirtSleeves) SetActive(sleeve, false);
  const C garment = frock ? C::frock : C::shirt;
  const SleeveVariant variant = SleevesOf(s, garment, i);
  const int shown = variant == SleeveVariant::all ? 4 : variant == SleeveVariant::upper ? 2 : 0;
  const auto& sleeves = frock ? doll.frockSleeves : doll.shirtSleeves;
  for (int k = 0; k < shown; ++k)  // lower sleeves without upper ones show what exists
    ShowWithPicture(sleeves[k], ColouredAt(s, garment, *s.SleeveSprites(garment, k), i, colour));
}

// A posed coat's sleeves, shown with coat i's pictures where it has them.
void ApplyCoatSleeves(const DollSlots& doll, const ItemSprites& s, int i, ItemColour colour) {
  for (size_t k = 0; k < doll.coatSleeves.size(); ++k) {
    // Unlike garment sleeves, coat sleeves are decided one by one; the explicit hide is needed
    // since ShowWithPicture skips a missing picture.
    const auto picture = ColouredAt(s, C::coat, s.coatSleeveSprites[k], i, colour);
    SetActive(doll.coatSleeves[k], picture.has_value());
    ShowWithPicture(doll.coatSleeves[k], picture);
  }
}

void ApplyLegs(const DollSlots& doll, const ItemSprites& s, int i, ItemColour colour) {
  switch (LegsOf(s, i)) {
    case LegVariant::none:
      SetActive(doll.pantRightLeg, false);
      SetActive(doll.pantLeftLeg, false);
      break;
    case LegVariant::both:
      ShowWithPicture(doll.pantRightLeg, ColouredAt(s, C::pant, s.pantRightLegSprites, i, colour));
      ShowWithPicture(doll.pantLeftLeg, ColouredAt(s, C::pant, s.pantLeftLegSprites, i, colour));
      break;
    case LegVariant::unchanged:
      break;
  }
}

void TintBody(const std::vector<Ref<Image>>& bodyParts, const engine::Color& colour) {
  for (const auto& part : bodyParts)
    if (Image* p = part.get()) p->color = colour;
}

bool WearItem(const DollSlots& doll, const ItemSprites& sprites, C category, int i,
              TrousersRule trousers, ItemColour colour) {
  const CategoryRule* rule = RuleOf(static_cast<int>(category));
  const std::vector<Sprite>* pictures = sprites.Sprites(static_cast<int>(category));
  GameObject* slot = doll.SlotObject(static_cast<int>(category));
  const std::optional<Sprite> picture =
      pictures ? ColouredAt(sprites, category, *pictures, i, colour) : std::nullopt;
  // Checked before anything is changed, so false means the doll is as it was. Skin always ends
  // here, because it has neither a slot nor a picture list; its colour goes through TintBody.
  if (!rule || !slot || !picture) return false;
  if (category == C::frock || category == C::shirt) {
    const bool frock = category == C::frock;
    ApplySleeves(doll, sprites, frock, i, colour);
    // Frock and shirt exclude each other, so wearing one hides the other's slot.
    if (GameObject* other = doll.SlotObject(static_cast<int>(frock ? C::shirt : C::frock)))
      other->SetActive(false);
    // A shirt brings the trousers back. A frock decides by its own flag under followGarment, and
    // under another rule leaves the group as it was.
    if (GameObject* group = doll.pant.get()) {
      if (!frock)
        group->SetActive(true);
      else if (trousers == TrousersRule::followGarment)
        group->SetActive(FrockKeepsTrousers(sprites, i));
    }
  } else if (category == C::pant) {
    ApplyLegs(doll, sprites, i, colour);
  } else if (category == C::coat) {
    ApplyCoatSleeves(doll, sprites, i, colour);
  }
  // The trousers slot is a group whose picture sits on a child, so the sprite has to be set there
  // and not on the group.
  if (rule->kind == SlotKind::trousersGroup) {
    if (Image* trousersPicture = TrousersPicture(*slot)) trousersPicture->sprite = *picture;
  } else {
    SetSlotPicture(*slot, *picture);
  }
  // The background's own object is not switched on here; only its picture changes.
  if (rule->kind != SlotKind::screenBackground) slot->SetActive(true);
  return true;
}

// Taking off means one of two things: hide empties the slot, while showFirst puts item 0 back, so
// a doll that loses frock 3 wears frock 0. Skin and background have nothing to take off and return
// early.
void TakeOffItem(const DollSlots& doll, const ItemSprites& sprites, C category) {
  const CategoryRule* rule = RuleOf(static_cast<int>(category));
  GameObject* slot = doll.SlotObject(static_cast<int>(category));
  if (!rule || !slot || rule->takeOff == TakeOff::nothing) return;
  if (rule->takeOff == TakeOff::hide) {
    slot->SetActive(false);
    if (category == C::coat)
      for (const auto& sleeve : doll.coatSleeves) SetActive(sleeve, false);
    return;
  }
  if (category == C::frock || category == C::shirt)
    for (const auto& sleeve : category == C::frock ? doll.frockSleeves : doll.shirtSleeves)
      SetActive(sleeve, false);
  slot->SetActive(true);
  // The dereference relies on every showFirst row of kRules having a picture list in kFields. If
  // item 0 has no picture, the slot is shown with the one it had.
  if (const Sprite* first = SpriteAt(*sprites.Sprites(static_cast<int>(category)), 0)) {
    if (rule->kind == SlotKind::trousersGroup) {
      if (Image* trousersPicture = TrousersPicture(*slot)) trousersPicture->sprite = *first;
    } else {
      SetSlotPicture(*slot, *first);
    }
  }
  if (category == C::shirt)  // shirt 0's upper sleeves come back with it
    for (int k = 0; k < 2; ++k)
      if (Image* sleeve = doll.shirtSleeves[k].get()) {
        if (const Sprite* upper = SpriteAt(*sprites.SleeveSprites(C::shirt, k), 0))
          sleeve->sprite = *upper;
        sleeve->gameObject().SetActive(true);
      }
}

// Hides the slots from 1 up, which skips skin, and leaves the background alone, then brings back
// eyes, mouth and hair with item 0, plus frock 0 when dressed. The trousers stay hidden and the
// skin tint is not touched.
void DressBareLook(const DollSlots& doll, const ItemSprites& sprites, bool dressed) {
  for (int cat = 1; cat < kCategoryCount; ++cat)
    if (kRules[cat].kind != SlotKind::screenBackground)
      if (GameObject* slot = doll.SlotObject(cat)) slot->SetActive(false);
  for (const auto* sleeves : {&doll.frockSleeves, &doll.shirtSleeves})
    for (const auto& sleeve : *sleeves) SetActive(sleeve, false);
  for (const auto& sleeve : doll.coatSleeves) SetActive(sleeve, false);
  for (C cat : {C::eyes, C::mouth, C::hair, C::frock}) {
    if (cat == C::frock && !dressed) continue;
    if (GameObject* slot = doll.SlotObject(static_cast<int>(cat))) {
      if (const Sprite* first = SpriteAt(*sprites.Sprites(static_cast<int>(cat)), 0))
        SetSlotPicture(*slot, *first);
      slot->SetActive(true);
    }
  }
}

void DressStartingLook(const DollSlots& doll, const ItemSprites& sprites,
                       const std::vector<Ref<Image>>& bodyParts, bool dressed) {
  DressBareLook(doll, sprites, dressed);
  if (dressed) {
    // The trousers group is still hidden; its picture and legs are reset now so that a later
    // shirt, which only switches the group on, shows trousers 0.
    if (Image* trousers = doll.PantPicture())
      if (const Sprite* first = SpriteAt(sprites.pantSprites, 0)) trousers->sprite = *first;
    ApplyLegs(doll, sprites, 0);
  }
  if (!sprites.skinColors.empty()) TintBody(bodyParts, sprites.skinColors[0]);
}

// A negative k is refused before the cast, which would turn -1 into a huge index.
engine::ui::ParticleEffect* SlotSparkle(const GameObject& slot, int k) {
  GameObject* child = k >= 0 ? slot.child(static_cast<size_t>(k)) : nullptr;
  return child ? child->GetComponent<engine::ui::ParticleEffect>() : nullptr;
}

Image* TrousersPicture(const GameObject& trousersGroup) {
  GameObject* child = trousersGroup.child(kTrousersPictureChild);
  return child ? child->GetComponent<Image>() : nullptr;
}

std::string CheckSlotStructure(const GameObject& slot, const CategoryRule& rule) {
  const std::string name = "slot \"" + slot.name() + "\" of " +
                           std::string(kCategoryNames[static_cast<int>(rule.category)]);
  if (slot.name() != rule.slot) return name + " is not named \"" + std::string(rule.slot) + "\"";
  switch (rule.kind) {
    case SlotKind::image:
    case SlotKind::screenBackground:
      if (!slot.GetComponent<Image>()) return name + " has no image";
      break;
    case SlotKind::worldSprite:
      if (!slot.GetComponent<WorldSprite>()) return name + " has no world sprite";
      break;
    case SlotKind::trousersGroup: {
      GameObject* picture = slot.child(kTrousersPictureChild);
      if (!picture || picture->name() != kTrousersPictureName || !picture->GetComponent<Image>())
        return name + ": child 2 is not the trousers picture \"" +
               std::string(kTrousersPictureName) + "\"";
      for (std::string_view leg : kLegNames)
        if (!slot.Find(leg)) return name + " has no \"" + std::string(leg) + "\"";
      break;
    }
    case SlotKind::body:
      return name + " is not a slot";
  }
  // Sparkles are the first children, 0 to sparkles - 1. For trousers these are 0 and 1, which
  // leaves child 2 to the picture.
  for (int k = 0; k < rule.sparkles; ++k)
    if (!SlotSparkle(slot, k)) return name + ": child " + std::to_string(k) + " is not a sparkle";
  return {};
}

// Returns the first fault as text, or an empty string once the slots are bound; slots bound before
// a fault keep their new values. Skin and background are passed over, so DollSlots::bg is not
// filled by this call.
std::string BindDollSlots(const GameObject& root, DollSlots& slots) {
  for (const CategoryRule& rule : kRules) {
    if (rule.kind == SlotKind::body || rule.kind == SlotKind::screenBackground) continue;
    GameObject* slot = root.Find(rule.slot);
    if (!slot) return "no slot \"" + std::string(rule.slot) + "\"";
    if (std::string fault = CheckSlotStructure(*slot, rule); !fault.empty()) return fault;
    const CategoryFields& f = kFields[static_cast<int>(rule.category)];
    if (f.image) slots.*f.image = slot->GetComponent<Image>();
    if (f.world) slots.*f.world = slot->GetComponent<WorldSprite>();
    if (rule.kind == SlotKind::trousersGroup) slots.pant = slot;
  }
  for (C garment : {C::frock, C::shirt})
    for (int k = 0; k < 4; ++k) {
      GameObject* sleeve = root.Find(SleeveName(garment, k));
      Image* image = sleeve ? sleeve->GetComponent<Image>() : nullptr;
      if (!image) return "no sleeve image \"" + SleeveName(garment, k) + "\"";
      (garment == C::frock ? slots.frockSleeves : slots.shirtSleeves)[k] = image;
    }
  // Coat sleeves are optional: a doll without them binds without a fault, unlike one lacking a
  // frock or shirt sleeve.
  for (size_t k = 0; k < kCoatSleeveNames.size(); ++k)
    if (GameObject* sleeve = root.Find(kCoatSleeveNames[k]))
      slots.coatSleeves[k] = sleeve->GetComponent<Image>();
  // The legs are searched inside the trousers group, which the kRules loop has to have bound by
  // now.
  GameObject* group = slots.pant.get();
  for (int leg = 0; leg < 2; ++leg) {
    GameObject* object = group ? group->Find(kLegNames[leg]) : nullptr;
    Image* image = object ? object->GetComponent<Image>() : nullptr;
    if (!image) return "no leg image \"" + std::string(kLegNames[leg]) + "\" in the trousers group";
    (leg == 0 ? slots.pantRightLeg : slots.pantLeftLeg) = image;
  }
  return {};
}

// Lists the visible pictures depth first, a parent before its children. An object gives one entry
// at most, its image before its world sprite; one with nothing to draw gives none but its children
// are still visited, while an inactive one drops its whole branch. The root's own picture is not
// listed, since the walk starts at its children.
std::vector<DrawnPicture> DollDrawing(const GameObject& dollRoot) {
  std::vector<DrawnPicture> out;
  // The slot a picture belongs to: the root's child it sits under, or the
  // trousers' legs, which are slots of their own inside the group.
  auto walk = [&](auto&& self, const GameObject& g, const std::string& slot) -> void {
    if (!g.activeSelf()) return;
    if (const Image* image = g.GetComponent<Image>();
        image && image->enabled() && !image->sprite.empty())
      out.push_back({slot, image->sprite, image->color});
    else if (const WorldSprite* world = g.GetComponent<WorldSprite>();
             world && world->enabled() && !world->sprite.empty())
      out.push_back({slot, world->sprite, world->color});
    for (size_t i = 0; i < g.childCount(); ++i) {
      const GameObject& child = *g.child(i);
      const bool isLeg = child.name() == kLegNames[0] || child.name() == kLegNames[1];
      self(self, child, isLeg ? child.name() : slot);
    }
  };
  // The walk tests activeSelf alone, so an inactive root or ancestor has to be ruled out once
  // here.
  if (!dollRoot.activeInHierarchy()) return out;
  for (size_t i = 0; i < dollRoot.childCount(); ++i)
    walk(walk, *dollRoot.child(i), dollRoot.child(i)->name());
  return out;
}

}  // namespace game
