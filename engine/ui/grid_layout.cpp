#include "engine/ui/grid_layout.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/rect.h"

namespace engine::ui {

void GridLayout::Arrange() {
  GameObject& self = gameObject();
  Rect* rect = self.GetComponent<Rect>();
  if (!rect) return;
  int shown = 0;
  for (size_t i = 0; i < self.childCount(); ++i)
    shown += self.child(i)->activeSelf() && !self.child(i)->isDestroyed();
  const int across = columns > 0 ? columns : std::max(shown, 1);
  const int rows = columns > 0 ? (shown + columns - 1) / columns : 1;
  const Vec2 needed{across * (cellSize.x + spacing) + spacing,
                    rows * (cellSize.y + spacing) + spacing};
  const Vec2 size{std::max(needed.x, minimumSize.x), std::max(needed.y, minimumSize.y)};
  // Keep the top-left corner in place while the rect changes size.
  const float left = self.localPosition.x + rect->left(), top = self.localPosition.y + rect->top();
  rect->size = size;
  self.localPosition.x = left - rect->left();
  self.localPosition.y = top - rect->top();
  int k = 0;
  for (size_t i = 0; i < self.childCount(); ++i) {
    GameObject* child = self.child(i);
    if (!child->activeSelf() || child->isDestroyed()) continue;
    const int row = k / across, column = k % across;
    child->localPosition.x =
        rect->left() + spacing + cellSize.x / 2 + column * (cellSize.x + spacing);
    child->localPosition.y = rect->top() - spacing - cellSize.y / 2 - row * (cellSize.y + spacing);
    ++k;
  }
}

}  // namespace engine::ui
