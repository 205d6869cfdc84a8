#pragma once
// The item buttons' icons in the colours the doll wears: the icon of each
// category's worn item shows the colour chosen for it, every other icon its
// art's own. Recoloured icons are rasterised beside the frame, as every
// picture is.
#include <array>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/sprite.h"
#include "game/state/dress_up_selected_item.h"
#include "game/state/item_colour.h"

namespace game {

class DressUp;

class WornItemIcons : public engine::Component {
 public:
  engine::Ref<DressUp> dressup;
  // Each item button's own icon, by category and index.
  std::array<std::vector<engine::ui::Sprite>, kCategoryCount> icons;

  void Update() override;

 private:
  struct Shown {
    int item = -1;
    ItemColour colour;
    friend bool operator==(const Shown&, const Shown&) = default;
  };
  void ShowIcon(int category, int item, ItemColour colour);
  std::array<Shown, kCategoryCount> shown_{};
};

}  // namespace game
