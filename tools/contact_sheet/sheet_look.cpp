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

}  // namespace contact_sheet
