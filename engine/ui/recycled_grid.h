#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/grid_layout.h"

namespace engine::ui {

// A grid of cells over a list of any length, on a scroll view's content: the
// content is sized for every item, but only the cells of the rows in view are
// built (copies of `cellTemplate`), and they follow the scroll. Cell k is named
// `namePrefix` + k, so that it can be found by name once it is in view, and
// RevealByName scrolls to an item that is not.
class RecycledGrid : public Component {
 public:
  Vec2 cellSize{100, 100};
  float spacing = 10;
  int columns = 1;
  Vec2 minimumSize;  // the content's rect never gets smaller (the viewport)
  Ref<GameObject> cellTemplate;
  std::string namePrefix;
  // Fills a cell just built for item k.
  std::function<void(GameObject& cell, int k)> fill;
  // Gives a built cell its position k: after fill, and again whenever the
  // item it shows has moved to k.
  std::function<void(GameObject& cell, int k)> place;
  // What item k is: a built cell showing the same thing is kept across a
  // rebuild (moved if the item moved) instead of being built again. The cell
  // holds it while it lives, so that no other item can take its address.
  std::function<std::shared_ptr<const void>(int k)> identity;
  // After the set of built cells changed.
  std::function<void()> changed;

  // Sets the number of items and lays the window out again, keeping the cells
  // whose items are still in view.
  void SetCount(int count);
  int count() const { return count_; }
  // Lays the window out again after items were replaced, added or removed.
  void Rebuild() { SetCount(count_); }
  // Item k was replaced and its built cell redrawn for it: the cell now
  // stands for the new item.
  void Renew(int k);
  // The built cell of item k, or nullptr.
  GameObject* Cell(int k) const;
  // The built cells, in item order.
  std::vector<GameObject*> Cells() const;
  // The item named `name` ("<namePrefix><k>"), or -1.
  int IndexOfName(const std::string& name) const;
  // Scrolls item k's row into the middle of the view (as far as the content
  // goes) and builds its cell; false when there is no item k.
  bool Reveal(int k);

  void OnEnable() override { Layout(); }
  void Update() override { Layout(); }

 private:
  struct Built {
    int k;
    std::shared_ptr<const void> what;
    Ref<GameObject> cell;
  };
  GridCells Grid() const { return {cellSize, spacing, columns > 0 ? columns : 1}; }
  void Resize();
  void Layout();
  // The items whose rows lie in the viewport: [first, end).
  void ItemsInView(int& first, int& end) const;

  int count_ = 0;
  bool dirty_ = true;
  int firstShown_ = -1, endShown_ = -1;  // the items in view at the last layout
  std::vector<Built> built_;
};

// Scrolls the shown recycled grid that has an item named as a part of
// `nameOrPath` ("ArchiveEntry7/Name") to that item, so that its cell exists;
// false when none has one.
bool RevealByName(Engine& engine, const std::string& nameOrPath);

}  // namespace engine::ui
