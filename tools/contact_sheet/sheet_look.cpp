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

namespace {

// The whole look under a whole-look cell, by category: a shirt with trousers
// and an open cardigan, so that frocks, shirts, trousers and coats all show.
constexpr std::pair<C, int> kWholeLook[] = {
    {C::blushon, 1}, {C::eyes, 1},     {C::mouth, 1},  {C::hair, 1},  {C::shirt, 1},
    {C::pant, 1},    {C::coat, 4},     {C::socks, 1},  {C::shoes, 1}, {C::bag, 0},
    {C::glasses, 0}, {C::hairband, 0}, {C::puppet, 0}, {C::wings, 2}, {C::tail, 1}};

}  // namespace

scenes::BuiltDoll DressWholeLookCell(engine::GameObject& parent, const game::Catalogue& catalogue,
                                     const game::ItemSprites& sprites, C category, int i) {
  scenes::BuiltDoll doll = scenes::BuildDoll(parent, "Cell", catalogue, {0, 0}, 1, true);
  for (const auto& [worn, index] : kWholeLook)
    if (worn != category) game::WearItem(doll.slots, sprites, worn, index);
  if (category == C::skin) {
    if (i >= 0 && i < static_cast<int>(sprites.skinColors.size()))
      game::TintBody(doll.bodyParts, sprites.skinColors[i]);
  } else {
    game::WearItem(doll.slots, sprites, category, i);
  }
  return doll;
}

}  // namespace contact_sheet
