/*
 * Builds cells only for the items whose rows cross the viewport. ItemsInView turns the scroll
 * position into an index range; Layout, run on enable and at each update, compares it with the
 * last range, keeps matching cells, instantiates missing ones and destroys the rest. SetCount
 * marks the grid dirty so that Layout goes ahead even when the range is unchanged, while Reveal
 * moves the content and lays out at once. Lookups by index read built_, which Layout leaves in
 * item order.
 */
#include "engine/ui/recycled_grid.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/rect.h"
#include "engine/ui/scroll_view.h"

namespace engine::ui {

void RecycledGrid::SetCount(int count) {
  count_ = std::max(count, 0);
  // The items behind the same indices may have changed, which the range alone cannot show. While
  // the grid is hidden the flag stays set, so the Layout in OnEnable picks the change up.
  dirty_ = true;
  Resize();
  if (gameObject().activeInHierarchy()) {
    Layout();
    return;
  }
  // Hidden: the cells are built again when the grid is shown, and none of
  // them stands meanwhile for an item that may have moved.
  for (Built& b : built_)
    if (GameObject* cell = b.cell.get()) Engine::Current().Destroy(*cell);
  // Read before the clear, so that `changed` is called only when there were entries to drop.
  const bool had = !built_.empty();
  built_.clear();
  if (had && changed) changed();
}

// Without this, the next dirty Layout would compare the old identity with the new item, find no
// match and build the cell again. Grids without `identity` match by index and are unaffected.
void RecycledGrid::Renew(int k) {
  for (Built& b : built_)
    if (b.k == k) b.what = identity ? identity(k) : nullptr;
}

GameObject* RecycledGrid::Cell(int k) const {
  for (const Built& b : built_)
    if (b.k == k) return b.cell.get();
  return nullptr;
}

std::vector<GameObject*> RecycledGrid::Cells() const {
  std::vector<GameObject*> out;
  for (const Built& b : built_)
    if (GameObject* cell = b.cell.get()) out.push_back(cell);
  return out;
}

int RecycledGrid::IndexOfName(const std::string& name) const {
  if (namePrefix.empty() || name.size() <= namePrefix.size() ||
      name.compare(0, namePrefix.size(), namePrefix) != 0)
    return -1;
  const std::string digits = name.substr(namePrefix.size());
  // Nine digits at most keep std::stoi within a 32-bit int, and refusing leading zeros leaves one
  // spelling per item: with the prefix "Cell", "Cell7" can give 7, but "Cell07" gives -1.
  if (digits.size() > 9 || (digits.size() > 1 && digits[0] == '0') ||
      !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return -1;
  const int k = std::stoi(digits);
  return k < count_ ? k : -1;
}

bool RecycledGrid::Reveal(int k) {
  if (k < 0 || k >= count_) return false;
  GameObject& content = gameObject();
  GameObject* viewport = content.parent();
  const Rect* view = viewport ? viewport->GetComponent<Rect>() : nullptr;
  const Rect* rect = gameObject().GetComponent<Rect>();
  if (!view || !rect) return false;
  // The cell's centre and the scroll limits both depend on the content's size, so that is brought
  // up to date first.
  Resize();
  // The cell's centre in the viewport's units. With the content at y -200, a centre of -300 and
  // scale 1 this is -500; if the view's middle is 0, the content has to move up by 500.
  const float cellY = content.localPosition.y + Grid().Centre(*rect, k).y * content.localScale.y;
  const float middle = (view->top() + view->bottom()) / 2;
  // ScrollBy clamps, so rows near either end may stop short of the middle. Without a ScrollView
  // the content moves unclamped.
  if (auto* scroll = viewport->GetComponent<ScrollView>())
    scroll->ScrollBy({0, middle - cellY});
  else
    content.localPosition.y += middle - cellY;
  // Laid out now rather than at the next Update, so that the cell can already exist when this
  // returns.
  Layout();
  return Cell(k) != nullptr;
}

void RecycledGrid::Resize() {
  Rect* rect = gameObject().GetComponent<Rect>();
  if (!rect) return;
  const GridCells grid = Grid();
  ResizeKeepingTopLeft(gameObject(), *rect, grid.SizeFor(grid.RowsFor(count_), minimumSize));
  if (GameObject* viewport = gameObject().parent())
    if (auto* scroll = viewport->GetComponent<ScrollView>()) scroll->Clamp();
}

void RecycledGrid::ItemsInView(int& first, int& end) const {
  first = 0;
  end = count_;
  const GameObject& content = gameObject();
  const Rect* rect = gameObject().GetComponent<Rect>();
  const GameObject* viewport = content.parent();
  const Rect* view = viewport ? viewport->GetComponent<Rect>() : nullptr;
  if (!rect || !view || content.localScale.y == 0) return;  // no viewport: every item
  // The viewport's top and bottom as distances below the content's top edge.
  const float scale = content.localScale.y;
  // With the content's top edge at 0, its position at 700, scale 1 and a view from -400 to 400,
  // `below` is 300 and `above` is 1100.
  const float below = rect->top() - (view->top() - content.localPosition.y) / scale;
  const float above = rect->top() - (view->bottom() - content.localPosition.y) / scale;
  const GridCells grid = Grid();
  const float pitch = grid.RowPitch();
  // The spacing comes off first because rows are counted from one gap below the top edge. With
  // distances 300 and 1100, spacing 10 and a pitch of 110, the rows are 2 to 9; three across makes
  // that items 6 to 29.
  const int firstRow = std::max(0, static_cast<int>(std::floor((below - spacing) / pitch)));
  const int lastRow = static_cast<int>(std::floor((above - spacing) / pitch));
  first = std::min(firstRow * grid.across, count_);
  // The min above keeps `first` within count_, as std::clamp needs its limits in order. Content
  // wholly outside the view gives an empty range.
  end = std::clamp((lastRow + 1) * grid.across, first, count_);
}

void RecycledGrid::Layout() {
  GameObject& content = gameObject();
  const Rect* rect = gameObject().GetComponent<Rect>();
  GameObject* original = cellTemplate.get();
  if (!rect || !original || !content.activeInHierarchy()) return;
  int first = 0, end = 0;
  ItemsInView(first, end);
  // This runs at each update, so scrolling within the same rows ends here without touching a cell.
  if (!dirty_ && first == firstShown_ && end == endShown_) return;
  dirty_ = false;
  firstShown_ = first;
  endShown_ = end;
  // Cells whose item is still in view are kept, the others go, and the items
  // in view without a cell get one.
  std::vector<Built> kept;
  // Marks old cells already claimed, so that two items of equal identity cannot share one. Those
  // left unclaimed are destroyed below.
  std::vector<bool> taken(built_.size(), false);
  auto& engine = Engine::Current();
  for (int k = first; k < end; ++k) {
    std::shared_ptr<const void> what = identity ? identity(k) : nullptr;
    // The size of built_ stands for "not found".
    size_t found = built_.size();
    for (size_t i = 0; i < built_.size() && found == built_.size(); ++i)
      if (!taken[i] && built_[i].cell && (identity ? built_[i].what == what : built_[i].k == k))
        found = i;
    GameObject* cell = nullptr;
    const bool fresh = found == built_.size();
    if (fresh) {
      cell = &engine.Instantiate(*original, content);
      cell->SetActive(true);
    } else {
      taken[found] = true;
      cell = built_[found].cell.get();
    }
    // Kept cells are positioned again too, since the centre depends on the content's rect, which
    // Resize may have changed.
    const Vec2 centre = Grid().Centre(*rect, k);
    cell->localPosition.x = centre.x;
    cell->localPosition.y = centre.y;
    // `fresh` is tested first because `found` is then past the end of built_. When an earlier item
    // is removed, the cell of item 5 becomes 4: it is renamed and placed, but not filled again.
    const bool moved = fresh || built_[found].k != k;
    if (moved) cell->SetName(namePrefix + std::to_string(k));
    if (fresh && fill) fill(*cell, k);
    if (moved && place) place(*cell, k);
    kept.push_back({k, std::move(what), cell});
  }
  for (size_t i = 0; i < built_.size(); ++i)
    if (!taken[i])
      if (GameObject* cell = built_[i].cell.get()) {
        cell->SetActive(false);
        engine.Destroy(*cell);
      }
  built_ = std::move(kept);
  // Called after built_ is replaced, so that a listener asking for Cell or Cells sees the new set.
  if (changed) changed();
}

bool RevealByName(Engine& engine, const std::string& nameOrPath) {
  GameObject* scene = engine.sceneRoot();
  if (!scene) return false;
  const std::vector<RecycledGrid*> grids = scene->GetComponentsInChildren<RecycledGrid>();
  // "ArchiveEntry7/Name" is tried as "ArchiveEntry7", then "Name". After the last part `start` is
  // one past the size, which ends the loop.
  for (size_t start = 0; start <= nameOrPath.size();) {
    size_t slash = nameOrPath.find('/', start);
    if (slash == std::string::npos) slash = nameOrPath.size();
    const std::string part = nameOrPath.substr(start, slash - start);
    // The first enabled grid that knows the part decides the result, even if its Reveal fails.
    for (RecycledGrid* grid : grids)
      if (const int k = grid->IndexOfName(part); k >= 0 && grid->isActiveAndEnabled())
        return grid->Reveal(k);
    start = slash + 1;
  }
  return false;
}

}  // namespace engine::ui
