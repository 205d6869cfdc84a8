/*
 * Lays the shown children out in equal cells and fits the object's rect around them. Arrange
 * counts the children, resizes the rect and then places each child with GridCells::Centre; the
 * resize comes first because Centre measures from the rect's left and top edges.
 */
#include "engine/ui/grid_layout.h"

#include <algorithm>

namespace engine::ui {

Vec2 GridCells::SizeFor(int rows, Vec2 minimumSize) const {
  // Spacing also runs along the outer edges: three cells 100 wide with spacing 10 need 3 * 110 +
  // 10 = 340.
  const Vec2 needed{across * (cellSize.x + spacing) + spacing, rows * RowPitch() + spacing};
  return {std::max(needed.x, minimumSize.x), std::max(needed.y, minimumSize.y)};
}

Vec2 GridCells::Centre(const Rect& rect, int k) const {
  const int row = k / across, column = k % across;
  return {rect.left() + spacing + cellSize.x / 2 + column * (cellSize.x + spacing),
          rect.top() - spacing - cellSize.y / 2 - row * RowPitch()};
}

void ResizeKeepingTopLeft(GameObject& object, Rect& rect, Vec2 size) {
  const float left = object.localPosition.x + rect.left(),
              top = object.localPosition.y + rect.top();
  rect.size = size;
  object.localPosition.x = left - rect.left();
  object.localPosition.y = top - rect.top();
}

void GridLayout::Arrange() {
  GameObject& self = gameObject();
  Rect* rect = self.GetComponent<Rect>();
  if (!rect) return;
  int shown = 0;
  for (size_t i = 0; i < self.childCount(); ++i)
    shown += self.child(i)->activeSelf() && !self.child(i)->isDestroyed();
  // Without columns, one row holds all shown children; the minimum of 1 leaves an empty grid one
  // cell wide.
  const GridCells cells{cellSize, spacing, columns > 0 ? columns : std::max(shown, 1)};
  const int rows = columns > 0 ? cells.RowsFor(shown) : 1;
  ResizeKeepingTopLeft(self, *rect, cells.SizeFor(rows, minimumSize));
  int k = 0;
  for (size_t i = 0; i < self.childCount(); ++i) {
    GameObject* child = self.child(i);
    if (!child->activeSelf() || child->isDestroyed()) continue;
    const Vec2 centre = cells.Centre(*rect, k++);
    child->localPosition.x = centre.x;
    child->localPosition.y = centre.y;
  }
}

}  // namespace engine::ui
