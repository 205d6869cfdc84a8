/*
 * Maps a category number to its lock list, in the order of DressUpSelectedItem, for example 5 to
 * `frock`.
 */
#include "game/state/dress_up_mode.h"

namespace game {

std::vector<bool>* DressUpMode::List(int category) {
  std::vector<bool>* all[kCategoryCount] = {&skin,    &blushon,  &eyes,   &mouth, &hair,  &frock,
                                            &shirt,   &pant,     &coat,   &socks, &shoes, &bag,
                                            &glasses, &hairband, &puppet, &wings, &tail,  &bg};
  return IsCategory(category) ? all[category] : nullptr;
}

const std::vector<bool>* DressUpMode::List(int category) const {
  // The cast is harmless: the other overload just picks an address.
  return const_cast<DressUpMode*>(this)->List(category);
}

}  // namespace game
