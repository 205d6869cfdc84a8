#include "tools/contact_sheet/sheet_look.h"

namespace contact_sheet {

using C = game::DressUpSelectedItem;

scenes::BuiltDoll DressCell(engine::GameObject& parent, const game::Catalogue& catalogue,
                            const game::ItemSprites& sprites, C category, int i,
                            game::ItemColour colour) {
  scenes::BuiltDoll doll = scenes::BuildDoll(parent, "Cell", catalogue, {0, 0}, 1, true);
  if (category == C::skin) {
    if (i >= 0 && i < static_cast<int>(sprites.skinColors.size()))
      game::TintBody(doll.bodyParts, sprites.skinColors[i]);
    return doll;
  }
  if (category == C::pant) game::WearItem(doll.slots, sprites, C::shirt, 0);
  game::WearItem(doll.slots, sprites, category, i, game::TrousersRule::followGarment, colour);
  return doll;
}

scenes::BuiltDoll DressPoseCell(engine::GameObject& parent, const game::Catalogue& catalogue,
                                const game::ItemSprites& sprites, const game::DollPose& pose,
                                int row, int column) {
  scenes::BuiltDoll doll = scenes::BuildDoll(parent, "Cell", catalogue, {0, 0}, 1, true, &pose);
  if (!sprites.skinColors.empty())
    game::TintBody(doll.bodyParts, sprites.skinColors[column % sprites.skinColors.size()]);
  const bool frock = row == 0 || (row == 2 && column % 2 == 0);
  for (int cat = 1; cat < game::kCategoryCount; ++cat) {
    const auto c = static_cast<C>(cat);
    if (c == C::bg || (c == C::coat && row != 2) || (c == C::frock && !frock) ||
        ((c == C::shirt || c == C::pant) && frock))
      continue;
    const size_t n = sprites.Sprites(cat)->size();
    if (n > 0) game::WearItem(doll.slots, sprites, c, column % static_cast<int>(n));
  }
  return doll;
}

}  // namespace contact_sheet
