#include "game/archives/outfit.h"

#include <string>

#include "engine/core/log.h"
#include "game/state/dress_up_selected_item.h"

namespace game {

using C = DressUpSelectedItem;
using engine::GameObject;

namespace {

void Shown(GameObject* slot, bool on) {
  if (slot) slot->SetActive(on);
}

// How many pictures (or skin tones) category `cat` has.
size_t ChoiceCount(const ItemSprites& s, int cat) {
  if (cat == static_cast<int>(C::skin)) return s.skinColors.size();
  const auto* pictures = s.Sprites(cat);
  return pictures ? pictures->size() : 0;
}

// The doll's own dressing rules put a worn item on: its slot, the sleeves,
// the other garment and the trousers a frock keeps.
void Wear(const DollSlots& doll, const ItemSprites& s,
          const std::vector<engine::Ref<engine::ui::Image>>& bodyParts, int cat, int i,
          ItemColour colour) {
  if (cat == static_cast<int>(C::skin))
    TintBody(bodyParts, s.skinColors[i]);
  else
    WearItem(doll, s, static_cast<C>(cat), i, TrousersRule::followGarment, colour);
}

// Eyes, mouth, hair and the frock not worn show entry 0 (the starting look),
// in the look's colour for the category: a starting frock or hair the child
// recoloured keeps its colour.
bool ShowsFirstWhenUnworn(int cat) {
  const C c = static_cast<C>(cat);
  return c == C::eyes || c == C::mouth || c == C::hair || c == C::frock;
}

void FirstPicture(GameObject* slot, const ItemSprites& s, int cat, ItemColour colour) {
  const auto* pictures = s.Sprites(cat);
  if (slot && pictures && !pictures->empty())
    SetSlotPicture(*slot, s.Coloured(cat, 0, pictures->front(), colour));
}

// What is not worn, in a redraw: blush-on, the shirt, the trousers and the
// accessories come off; eyes, mouth, hair and the frock go back to entry 0
// as they are shown or hidden; the frock's and shirt's sleeves are hidden;
// skin tone 0; the background stays.
void ResetUnworn(const DollSlots& doll, const ItemSprites& s,
                 const std::vector<engine::Ref<engine::ui::Image>>& bodyParts, int cat,
                 ItemColour colour) {
  GameObject* slot = doll.SlotObject(cat);
  auto firstPicture = [&] { FirstPicture(slot, s, cat, colour); };
  switch (static_cast<C>(cat)) {
    case C::skin:
      if (!s.skinColors.empty()) TintBody(bodyParts, s.skinColors.front());
      return;
    case C::eyes:
    case C::mouth:
    case C::hair:
      firstPicture();
      return;  // the face and hair stay as shown
    case C::frock:
      for (const auto& sleeve : doll.frockSleeves) SetActive(sleeve, false);
      for (const auto& sleeve : doll.shirtSleeves) SetActive(sleeve, false);
      firstPicture();
      return;
    case C::bg:
      return;  // the background stays
    case C::coat:
      for (const auto& sleeve : doll.coatSleeves) SetActive(sleeve, false);
      Shown(slot, false);
      return;
    default:
      Shown(slot, false);
      return;
  }
}

}  // namespace

void DrawOutfit(CharacterElements& record, const DollSlots& doll, const ItemSprites& sprites,
                const std::vector<engine::Ref<engine::ui::Image>>& bodyParts, OutfitVariant variant,
                CharacterElements* copyInto) {
  for (int cat = 0; cat < kCategoryCount; ++cat) {
    if (!*record.Worn(cat)) {
      if (variant != OutfitVariant::Creation)
        ResetUnworn(doll, sprites, bodyParts, cat, record.ColourOf(cat));
      else if (ShowsFirstWhenUnworn(cat) && record.ColourOf(cat) != ItemColour{})
        FirstPicture(doll.SlotObject(cat), sprites, cat, record.ColourOf(cat));
      if (copyInto) copyInto->SetColour(cat, record.ColourOf(cat));
      continue;
    }
    const int i = *record.Index(cat);
    const size_t count = ChoiceCount(sprites, cat);
    if (i < 0 || static_cast<size_t>(i) >= count) {
      engine::Log("Saved " + std::string(kCategoryNames[cat]) + " item " + std::to_string(i) +
                  " is not among its " + std::to_string(count) +
                  " items; that category is left out");
      continue;
    }
    Wear(doll, sprites, bodyParts, cat, i, record.ColourOf(cat));
    if (copyInto) {
      *copyInto->Worn(cat) = true;
      *copyInto->Index(cat) = i;
      copyInto->SetColour(cat, record.ColourOf(cat));
    }
  }
}

}  // namespace game
