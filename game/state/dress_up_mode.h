#pragma once
#include <vector>

#include "game/state/dress_up_selected_item.h"

namespace game {

// Lock state of every dress-up item: one list per category, entry i true
// while item i of that category is locked.
struct DressUpMode {
  std::vector<bool> skin, blushon, eyes, mouth, hair, frock, shirt, pant, coat, socks, shoes, bag,
      glasses, hairband, puppet, wings, tail, bg;

  // The list of a category (0..17), or nullptr for any other value.
  std::vector<bool>* List(int category);
  const std::vector<bool>* List(int category) const;
};

}  // namespace game
