/*
 * Lets keys drive the interface: one object is remembered as focused, and keys move that focus,
 * tap the object or go back. Candidates are gathered afresh for each move, and the remembered
 * object is checked again at each use, so a hidden or covered one counts as no focus. Moves end in
 * Focus, which shows the ring and scrolls the object into view. With no valid focus, a movement or
 * activation key only brings the ring up.
 */
#include "engine/ui/focus_ring.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {
namespace {
using platform::Key;

bool Focusable(const GameObject& g) {
  if (auto* b = g.GetComponent<Button>(); b && b->isActiveAndEnabled()) return true;
  auto* f = g.GetComponent<InputField>();
  return f && f->isActiveAndEnabled();
}

// Whether a tap could reach the object now, or once its scroll view has
// brought it into view (the view itself not covered).
bool Reachable(Engine& engine, GameObject& g) {
  std::string why;
  if (ScrollView* view = EnclosingScrollView(g);
      view && !CanvasBox(view->gameObject()).Contains(WorldCenter(g))) {
    // The object's centre lies outside the view, so the view's own centre is probed instead: the
    // view is uncovered when the hit is the view itself or something inside it.
    Graphic* hit = HitTest(engine, WorldCenter(view->gameObject()));
    GameObject& viewObject = view->gameObject();
    return hit &&
           (&hit->gameObject() == &viewObject || hit->gameObject().IsDescendantOf(viewObject));
  }
  return TapPoint(engine, g, why).has_value();
}

// Rows of reading order: centres this close in height share a row.
constexpr float kRowHeight = 60;
// The ring's bands, in canvas units: the coloured one and its white edge.
constexpr float kRingWidth = 10, kEdgeWidth = 5, kRingGap = 6;

void FillFrame(platform::Graphics& g, const ClipBox& b, float width, Color c) {
  // The first two bands span the corners, so the side ones stop at the box's height and no part is
  // painted twice.
  g.FillQuad(platform::Quad::Box(b.left - width, b.bottom - width, b.right + width, b.bottom), c);
  g.FillQuad(platform::Quad::Box(b.left - width, b.top, b.right + width, b.top + width), c);
  g.FillQuad(platform::Quad::Box(b.left - width, b.bottom, b.left, b.top), c);
  g.FillQuad(platform::Quad::Box(b.right, b.bottom, b.right + width, b.top), c);
}
}  // namespace

std::vector<GameObject*> FocusRing::Candidates() {
  std::vector<GameObject*> out;
  WalkShown(engine_, [&](GameObject& g, const ClipBox*) {
    if (Focusable(g) && Reachable(engine_, g)) out.push_back(&g);
  });
  return out;
}

GameObject* FocusRing::focused() {
  GameObject* g = focused_.get();
  if (!shown_ || !g || !g->activeInHierarchy() || !Focusable(*g) || !Reachable(engine_, *g))
    return nullptr;
  return g;
}

bool FocusRing::OnKey(Key key) {
  switch (key) {
    case Key::Escape:
    case Key::Back:
      return Back();
    case Key::Up:
      Move({0, 1});
      return true;
    case Key::Down:
      Move({0, -1});
      return true;
    case Key::Left:
      Move({-1, 0});
      return true;
    case Key::Right:
      Move({1, 0});
      return true;
    case Key::Tab:
      Step(1);
      return true;
    case Key::BackTab:
      Step(-1);
      return true;
    case Key::Return:
    case Key::Space:
      Activate();
      return true;
    default:
      return false;
  }
}

void FocusRing::Focus(GameObject& object) {
  focused_ = &object;
  shown_ = true;
  ScrollView* view = EnclosingScrollView(object);
  if (!view) return;
  Vec2 centre = WorldCenter(object);
  if (CanvasBox(view->gameObject()).Contains(centre)) return;
  Vec2 middle = WorldCenter(view->gameObject());
  // The shift that would bring the object's centre to the view's middle: a middle at y 300 and a
  // centre at y 50 give 250.
  view->ScrollBy(
      {view->horizontal ? middle.x - centre.x : 0, view->vertical ? middle.y - centre.y : 0});
}

void FocusRing::Move(Vec2 direction) {
  GameObject* from = focused();
  if (!from) {
    Step(1);  // the first key shows the ring on the first object
    return;
  }
  const Vec2 start = WorldCenter(*from);
  const ClipBox a = CanvasBox(*from);
  const bool sideways = direction.x != 0;
  // Those in line with the focused one (their boxes overlap across the
  // way) come first, the nearest that way; then the rest, by distance with
  // the sideways offset weighing more.
  GameObject* best = nullptr;
  bool bestInLine = false;
  float bestScore = 0;
  for (GameObject* g : Candidates()) {
    if (g == from) continue;
    Vec2 d = WorldCenter(*g) - start;
    float along = d.x * direction.x + d.y * direction.y;
    if (along < 1) continue;  // not that way
    float across = std::fabs(sideways ? d.y : d.x);
    ClipBox b = CanvasBox(*g);
    bool inLine =
        sideways ? b.bottom < a.top && b.top > a.bottom : b.left < a.right && b.right > a.left;
    float score = inLine ? along : along + 2 * across;
    if (!best || (inLine && !bestInLine) || (inLine == bestInLine && score < bestScore))
      best = g, bestInLine = inLine, bestScore = score;
  }
  if (best) Focus(*best);
}

void FocusRing::Step(int by) {
  std::vector<GameObject*> all = Candidates();
  if (all.empty()) return;
  // Higher centres get smaller row numbers and sort first: y 130 gives -2, while 70 and 50 both
  // give -1 and are then ordered by x.
  auto row = [](GameObject* g) { return std::lround(-WorldCenter(*g).y / kRowHeight); };
  std::stable_sort(all.begin(), all.end(), [&](GameObject* a, GameObject* b) {
    if (row(a) != row(b)) return row(a) < row(b);
    return WorldCenter(*a).x < WorldCenter(*b).x;
  });
  GameObject* from = focused();
  auto at = std::find(all.begin(), all.end(), from);
  long n = static_cast<long>(all.size());
  // Adding n keeps the remainder from going negative: from index 0 of 5, a step of -1 gives (0 - 1
  // + 5) % 5 = 4. With nothing focused, a forward step starts at the first object and a backward
  // one at the last.
  long i = at == all.end() ? (by > 0 ? 0 : n - 1) : ((at - all.begin()) + by + n) % n;
  Focus(*all[static_cast<size_t>(i)]);
}

void FocusRing::Activate() {
  GameObject* g = focused();
  if (!g) {
    Step(1);  // nothing in the ring: show it first, tap nothing
    return;
  }
  if (auto* field = g->GetComponent<InputField>()) {
    field->Focus();
    return;
  }
  if (auto* button = g->GetComponent<Button>()) button->Click();
}

bool FocusRing::Back() {
  Button* top = nullptr;
  WalkShown(engine_, [&](GameObject& g, const ClipBox*) {
    auto* b = g.GetComponent<Button>();
    std::string why;
    // Each match replaces the one before, so the last in the walk's order is clicked. TapPoint
    // alone is asked, without the allowance Reachable makes for objects scrolled out of view.
    if (b && b->back && b->isActiveAndEnabled() && TapPoint(engine_, g, why)) top = b;
  });
  if (!top) return false;
  // Clicked only after the walk has ended, since a listener may hide or destroy objects.
  top->Click();
  return true;
}

void FocusRing::Draw(platform::Graphics& g) {
  GameObject* object = focused();
  if (!object) return;
  ClipBox box = CanvasBox(*object);
  // For a box from x 100 to 200, the gap widens it to 94 and 206, the coloured band reaches 84 and
  // 216, and the white edge 79 and 221.
  box = {box.left - kRingGap, box.bottom - kRingGap, box.right + kRingGap, box.top + kRingGap};
  FillFrame(g, box, kRingWidth, color);
  box = {box.left - kRingWidth, box.bottom - kRingWidth, box.right + kRingWidth,
         box.top + kRingWidth};
  FillFrame(g, box, kEdgeWidth, Color::White());
}

}  // namespace engine::ui
