#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/math.h"
#include "game/state/dress_up_selected_item.h"
#include "game/state/item_colour.h"

namespace game {

// One outfit: the item worn in each category (index and whether it is in
// use), the facing, the background tint and the archive name.
struct CharacterElements {
  int32_t skinIndex = 0, blushonIndex = 0, eyesIndex = 0, mouthIndex = 0, hairIndex = 0,
          frockIndex = 0, shirtIndex = 0, pantIndex = 0, coatIndex = 0, socksIndex = 0,
          shoesIndex = 0, bagIndex = 0, glassesIndex = 0, hairbandIndex = 0, puppetIndex = 0,
          wingsIndex = 0, tailIndex = 0, bgIndex = 0;
  bool skinTrue = false, blushonTrue = false, eyesTrue = false, mouthTrue = false, hairTrue = false,
       frockTrue = false, shirtTrue = false, pantTrue = false, coatTrue = false, socksTrue = false,
       shoesTrue = false, bagTrue = false, glassesTrue = false, hairbandTrue = false,
       puppetTrue = false, wingsTrue = false, tailTrue = false, bgTrue = false;
  bool bgColorTrue = false;
  bool nameAvailableTrue = false;
  bool isCharacterFlip = false;
  engine::Color bgcolor{0, 0, 0, 0};
  std::string archiveName = "Name";
  std::array<int32_t, kCategoryCount> colours{}, accents{};

  // The index and worn flag of a category (0..17); nullptr for other values.
  int32_t* Index(int category);
  bool* Worn(int category);
  // The colours of a category's item; the art's own for other values.
  ItemColour ColourOf(int category) const;
  void SetColour(int category, ItemColour colour);

  friend bool operator==(const CharacterElements&, const CharacterElements&) = default;
};

}  // namespace game
