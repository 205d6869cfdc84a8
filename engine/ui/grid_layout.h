#pragma once
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/ui/rect.h"

namespace engine::ui {

// Equal cells in rows from the top-left of a rect, `across` to a row, with
// `spacing` around each: the shared arithmetic of the grid layouts.
struct GridCells {
  Vec2 cellSize;
  float spacing = 0;
  int across = 1;

  // The rect that holds `rows` rows, never smaller than `minimumSize`.
  Vec2 SizeFor(int rows, Vec2 minimumSize) const;
  int RowsFor(int count) const { return (count + across - 1) / across; }
  // The centre of cell `k` in the rect's local units.
  Vec2 Centre(const Rect& rect, int k) const;
  // The distance from one row's top to the next one's.
  float RowPitch() const { return cellSize.y + spacing; }
};

// Gives `object`'s rect a new size, moving the object so that the rect's
// top-left corner stays where it is.
void ResizeKeepingTopLeft(GameObject& object, Rect& rect, Vec2 size);

// Places the shown children of its object in a grid of equal cells, row by
// row from the top-left, and sizes its own rect to hold them (its top-left
// corner stays where it is). With `columns` 0 the cells form one row that
// grows to the right. Runs every frame, and at once through Arrange().
class GridLayout : public Component {
 public:
  Vec2 cellSize{100, 100};
  float spacing = 10;
  int columns = 0;
  // The rect never gets smaller than this (a scroll view's viewport).
  Vec2 minimumSize;

  void Arrange();
  void Update() override { Arrange(); }
};

}  // namespace engine::ui
