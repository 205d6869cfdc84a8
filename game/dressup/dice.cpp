/*
 * Builds a random outfit by driving the doll through its selection calls, one category after
 * another. The equip helper draws an unlocked item, makes its category the selected one, selects
 * the item and records the pick; it reports false for a category with none unlocked. The category
 * that was open is put back at the end.
 */
#include "game/dressup/dice.h"

#include "game/dressup/doll.h"
#include "game/dressup/dress_up.h"

namespace game {

using C = DressUpSelectedItem;

namespace {

// An unlocked item of a category at random, or -1 when none is unlocked.
int DrawUnlocked(DressUp& dress, C category, engine::Random& random) {
  std::vector<int> unlocked;
  if (const auto* list = dress.ItemList(static_cast<int>(category)))
    for (size_t i = 0; i < list->size(); ++i)
      if (const ItemInfo* item = (*list)[i].get(); item && !item->isLocked)
        unlocked.push_back(static_cast<int>(i));
  // Range excludes its upper bound, so an empty list has to leave first.
  if (unlocked.empty()) return -1;
  return unlocked[static_cast<size_t>(random.Range(0, static_cast<int>(unlocked.size())))];
}

bool Toss(engine::Random& random) {
  return random.Range(0, 2) == 1;
}

}  // namespace

std::vector<DicePick> RollDice(DressUp& dress, engine::Random& random) {
  std::vector<DicePick> picks;
  const C opened = dress.selectedItem;
  auto equip = [&](C category) {
    const int i = DrawUnlocked(dress, category, random);
    if (i < 0) return false;
    dress.selectedItem = category;
    dress.ClearSelection();  // a tap after a category change always equips
    dress.SelectItem(i);
    picks.push_back({category, i});
    return true;
  };

  DressBareLook(dress, dress, true);
  for (C face : {C::skin, C::eyes, C::mouth, C::hair}) equip(face);
  bool shirt = Toss(random);
  bool dressed = equip(shirt ? C::shirt : C::frock);
  if (!dressed) {  // nothing of that garment unlocked: the other one
    shirt = !shirt;
    dressed = equip(shirt ? C::shirt : C::frock);
  }
  // When dressed is true the last pick is the garment, so its index is the frock's. Trousers come
  // after the garment because that choice decides whether they belong.
  if (dressed && (shirt || FrockKeepsTrousers(dress, picks.back().index))) equip(C::pant);
  for (C extra : {C::blushon, C::coat, C::socks, C::shoes, C::bag, C::glasses, C::hairband,
                  C::puppet, C::wings, C::tail, C::bg})
    if (Toss(random)) equip(extra);

  dress.selectedItem = opened;
  dress.ClearSelection();
  return picks;
}

}  // namespace game
