#pragma once
#include <cstdint>

namespace game {

// The colours a worn item is drawn in, as the save keeps them: 0 is the art's
// own colour, k (1..12) palette colour k - 1. `accent` recolours the item's
// accent (a belt, a bobble), where its art has one.
struct ItemColour {
  int32_t colour = 0;
  int32_t accent = 0;
  friend bool operator==(const ItemColour&, const ItemColour&) = default;
};

inline constexpr int32_t kPaletteSize = 12;

}  // namespace game
