/*
 * Builds a doll for one sheet cell and dresses it by putting items into its slots one after
 * another, while a skin tone goes to the body parts as a tint. A single-item cell puts its item on
 * last, after any shirt or whole look it is shown with. A pose cell walks through the categories,
 * and its row and column decide which garments are left out.
 */
#include "tools/contact_sheet/sheet_look.h"

namespace contact_sheet {

using C = game::DressUpSelectedItem;

namespace {

// Item 1 of every category but `category`, the frock and the room: a whole
// look of shirt and trousers for the item to go over, under or beside.
void WearTheRest(scenes::BuiltDoll& doll, const game::ItemSprites& sprites, C category) {
  for (int c = 1; c < game::kCategoryCount; ++c) {
    const C other = static_cast<C>(c);
    if (other == category || other == C::frock || other == C::bg) continue;
    game::WearItem(doll.slots, sprites, other, 1);
  }
}

}  // namespace

scenes::BuiltDoll DressCell(engine::GameObject& parent, const game::Catalogue& catalogue,
                            const game::ItemSprites& sprites, C category, int i,
                            game::ItemColour colour, bool wholeLook) {
  scenes::BuiltDoll doll = scenes::BuildDoll(parent, "Cell", catalogue, {0, 0}, 1, true);
  if (wholeLook) WearTheRest(doll, sprites, category);
  if (category == C::skin) {
    if (i >= 0 && i < static_cast<int>(sprites.skinColors.size()))
      game::TintBody(doll.bodyParts, sprites.skinColors[i]);
    return doll;
  }
  // A whole look already has shirt 1 on by now, which shirt 0 would replace.
  if (category == C::pant && !wholeLook) game::WearItem(doll.slots, sprites, C::shirt, 0);
  game::WearItem(doll.slots, sprites, category, i, game::TrousersRule::followGarment, colour);
  return doll;
}

scenes::BuiltDoll DressPoseCell(engine::GameObject& parent, const game::Catalogue& catalogue,
                                const game::ItemSprites& sprites, const game::DollPose& pose,
                                int row, int column) {
  scenes::BuiltDoll doll = scenes::BuildDoll(parent, "Cell", catalogue, {0, 0}, 1, true, &pose);
  if (!sprites.skinColors.empty())
    game::TintBody(doll.bodyParts, sprites.skinColors[column % sprites.skinColors.size()]);
  // Row 2 alternates what goes under the coat: a frock in columns 0, 2, 4, a shirt and trousers in
  // 1, 3, 5.
  const bool frock = row == 0 || (row == 2 && column % 2 == 0);
  for (int cat = 1; cat < game::kCategoryCount; ++cat) {
    const auto c = static_cast<C>(cat);
    if (c == C::bg || (c == C::coat && row != 2) || (c == C::frock && !frock) ||
        ((c == C::shirt || c == C::pant) && frock))
      continue;
    // Smaller categories start over: with 5 items, column 7 wears item 2. An empty one is skipped,
    // as the modulo would divide by zero.
    const size_t n = sprites.Sprites(cat)->size();
    if (n > 0) game::WearItem(doll.slots, sprites, c, column % static_cast<int>(n));
  }
  return doll;
}

}  // namespace contact_sheet
