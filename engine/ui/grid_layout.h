#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine::ui {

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
