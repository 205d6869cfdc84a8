#include "engine/core/engine.h"
#include "game/contest/scoring_and_comparing.h"
#include "game/dressup/dress_up.h"

namespace game {

using engine::GameObject;
using C = DressUpSelectedItem;

namespace {
int Draw(int itemCount) { return engine::Engine::Current().random().Range(0, itemCount); }

void SetOpponentFlag(int category, int32_t value) {
  if (auto* sheet = ScoringAndComparing::Instance.get())
    if (int32_t* f = sheet->OpponentFlag(category)) *f = value;
}
}  // namespace

void DressUp::DressOpponentSimple(int cat) {
  int i = Draw(static_cast<int>(lists_[cat].size()));
  bool hasItem = i >= 0 && i < static_cast<int>(lists_[cat].size()) && lists_[cat][i];
  GameObject* slot = opponentElement.SlotObject(cat);
  const Sprite* picture = Sprites(cat) ? SpriteAt(*Sprites(cat), i) : nullptr;
  if (hasItem && slot) {
    slot->SetActive(true);
    if (picture) SetSlotPicture(*slot, *picture);
  }
  SetOpponentFlag(cat, 1);
}

void DressUp::OpponentDressing() {
  const int tier = Draw(15);
  const int top = Draw(2);
  auto itemCount = [this](C c) { return static_cast<int>(lists_[static_cast<int>(c)].size()); };
  auto hasItem = [this](C c, int i) {
    auto& list = lists_[static_cast<int>(c)];
    return i >= 0 && i < static_cast<int>(list.size()) && list[i];
  };
  OpponentElements& op = opponentElement;

  DressOpponentSimple(static_cast<int>(C::eyes));
  DressOpponentSimple(static_cast<int>(C::mouth));
  DressOpponentSimple(static_cast<int>(C::hair));
  const bool wearsShirt = top == 1;
  {
    const C garment = wearsShirt ? C::shirt : C::frock;
    int i = Draw(itemCount(garment));
    GameObject* slot = op.SlotObject(static_cast<int>(garment));
    if (hasItem(garment, i) && slot) {
      ApplySleeves(op, *this, !wearsShirt, i);
      if (wearsShirt && op.pant) op.pant->SetActive(true);
      slot->SetActive(true);
      if (GameObject* other = op.SlotObject(static_cast<int>(wearsShirt ? C::frock : C::shirt)))
        other->SetActive(false);
      if (const Sprite* p = SpriteAt(wearsShirt ? shirtSprites : frockSprites, i)) SetSlotPicture(*slot, *p);
    }
    SetOpponentFlag(static_cast<int>(C::shirt), wearsShirt ? 1 : 0);
    SetOpponentFlag(static_cast<int>(C::frock), wearsShirt ? 0 : 1);
  }
  {
    int i = Draw(itemCount(C::pant));
    if (hasItem(C::pant, i) && op.pant) {
      ApplyLegs(op, *this, i);
      op.pant->SetActive(true);
      if (Image* trousers = op.PantPicture())
        if (const Sprite* p = SpriteAt(pantSprites, i)) trousers->sprite = *p;
    }
    SetOpponentFlag(static_cast<int>(C::pant), 1);
  }
  if (tier >= 5) {
    DressOpponentSimple(static_cast<int>(C::shoes));
    DressOpponentSimple(static_cast<int>(C::blushon));
    int i = Draw(itemCount(C::skin));
    if (i >= 0 && i < static_cast<int>(skinColors.size())) TintBody(oppo_bodyParts, skinColors[i]);
    SetOpponentFlag(static_cast<int>(C::skin), 1);
    DressOpponentSimple(static_cast<int>(C::coat));
  }
  if (tier >= 8)
    for (C c : {C::socks, C::bag, C::glasses}) DressOpponentSimple(static_cast<int>(c));
  if (tier >= 11)
    for (C c : {C::hairband, C::puppet, C::wings, C::tail}) DressOpponentSimple(static_cast<int>(c));
}

}  // namespace game
