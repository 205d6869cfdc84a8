/*
 * Dresses the opponent doll at random and raises her score flags. OpponentDressing draws a tier,
 * puts on a basic outfit and adds groups of categories as the tier rises. Each item goes through
 * DressOpponentItem, which notes what was worn in opponentWorn_. A last pass reads those notes and
 * wears the same items again in drawn colours.
 */
#include "engine/core/engine.h"
#include "game/dressup/dress_up.h"
#include "game/dressup/dress_up_screen.h"

namespace game {

using C = DressUpSelectedItem;

namespace {
int Draw(int itemCount) {
  return engine::Engine::Current().random().Range(0, itemCount);
}

void SetOpponentFlag(const DressUp& dress, int category, int32_t value) {
  if (const DressUpScreen* view = dress.screen.get())
    if (int32_t* f = view->ScoreFlag(true, category)) *f = value;
}
}  // namespace

void DressUp::DressOpponentItem(DressUpSelectedItem category, int i) {
  const int cat = static_cast<int>(category);
  if (!IsCategory(cat)) return;
  // Skin is a tone, not an item: it tints the body and never reaches opponentWorn_, so the colour
  // pass below starts at category 1.
  if (category == C::skin) {
    if (i >= 0 && i < static_cast<int>(skinColors.size())) TintBody(oppo_bodyParts, skinColors[i]);
    SetOpponentFlag(*this, cat, 1);
    return;
  }
  // This also covers a category without items, where no drawn index can be in range.
  const bool hasItem = i >= 0 && i < static_cast<int>(lists_[cat].size()) && lists_[cat][i];
  if (hasItem && WearItem(opponentElement, *this, category, i, TrousersRule::untouched))
    opponentWorn_[cat] = i;
  SetOpponentFlag(*this, cat, 1);
  // A shirt and a frock exclude each other, so raising one flag lowers the other.
  if (category == C::shirt || category == C::frock)
    SetOpponentFlag(*this, static_cast<int>(category == C::shirt ? C::frock : C::shirt), 0);
}

void DressUp::OpponentDressing() {
  // Without this, a category worn in an earlier dressing but left out by this tier would be worn
  // again by the colour pass.
  opponentWorn_.fill(-1);
  // The groups add up: a tier of 9 brings the second and third group but not the hairband's, and a
  // tier below 5 stops at the basic outfit.
  const int tier = Draw(15);
  const int top = Draw(2);
  auto dress = [this](C c) {
    DressOpponentItem(c, Draw(static_cast<int>(lists_[static_cast<int>(c)].size())));
  };
  for (C c : {C::eyes, C::mouth, C::hair, top == 1 ? C::shirt : C::frock, C::pant}) dress(c);
  if (tier >= 5)
    for (C c : {C::shoes, C::blushon, C::skin, C::coat}) dress(c);
  if (tier >= 8)
    for (C c : {C::socks, C::bag, C::glasses}) dress(c);
  if (tier >= 11)
    for (C c : {C::hairband, C::puppet, C::wings, C::tail}) dress(c);
  // Then her colours, drawn after every item so that the items she wears are
  // drawn as before: each worn item that takes colours gets a palette colour
  // (or its own, 0) for its main colour and its accent.
  for (int cat = 1; cat < kCategoryCount; ++cat) {
    const int i = opponentWorn_[cat];
    if (i < 0 || !colourRoles || static_cast<size_t>(i) >= (*colourRoles)[cat].size()) continue;
    const ItemColourRoles& roles = (*colourRoles)[cat][static_cast<size_t>(i)];
    if (roles.main.empty()) continue;
    // Braced values are evaluated left to right, so the main colour takes its draw before the
    // accent.
    const ItemColour colour{Draw(kPaletteSize + 1),
                            roles.accent.empty() ? 0 : Draw(kPaletteSize + 1)};
    WearItem(opponentElement, *this, static_cast<C>(cat), i, TrousersRule::untouched, colour);
  }
}

}  // namespace game
