#include "engine/ui/scroll_view.h"

#include <algorithm>

#include "engine/ui/rect.h"

namespace engine::ui {
namespace {
struct Span {
  float lo, hi;
};
// The content's edges in the viewport's units along one axis, given the
// content's rect, position and scale on that axis.
Span ContentSpan(const Rect& r, float position, float scale, bool yAxis) {
  float a = yAxis ? r.bottom() : r.left(), b = yAxis ? r.top() : r.right();
  float p = position + a * scale, q = position + b * scale;
  return {std::min(p, q), std::max(p, q)};
}
}  // namespace

void ScrollView::ScrollBy(Vec2 delta) {
  GameObject* c = content.get();
  if (!c) return;
  if (horizontal) c->localPosition.x += delta.x;
  if (vertical) c->localPosition.y += delta.y;
  Clamp();
}

void ScrollView::Clamp() {
  GameObject* c = content.get();
  const Rect* view = gameObject().GetComponent<Rect>();
  const Rect* rect = c ? c->GetComponent<Rect>() : nullptr;
  if (!rect || !view) return;
  if (vertical) {
    Span s = ContentSpan(*rect, c->localPosition.y, c->localScale.y, true);
    float height = s.hi - s.lo, viewHeight = view->size.y;
    // Top edge at or above the viewport's top; bottom edge at or below its
    // bottom when the content is taller than the viewport.
    float top = s.hi;
    float minTop = view->top(),
          maxTop = height > viewHeight ? view->bottom() + height : view->top();
    c->localPosition.y += std::clamp(top, minTop, maxTop) - top;
  }
  if (horizontal) {
    Span s = ContentSpan(*rect, c->localPosition.x, c->localScale.x, false);
    float width = s.hi - s.lo, viewWidth = view->size.x;
    float left = s.lo;
    float maxLeft = view->left(),
          minLeft = width > viewWidth ? view->right() - width : view->left();
    c->localPosition.x += std::clamp(left, minLeft, maxLeft) - left;
  }
}

Vec2 ScrollView::offset() const {
  GameObject* c = content.get();
  const Rect* view = gameObject().GetComponent<Rect>();
  const Rect* rect = c ? c->GetComponent<Rect>() : nullptr;
  if (!rect || !view) return {};
  Span sy = ContentSpan(*rect, c->localPosition.y, c->localScale.y, true);
  Span sx = ContentSpan(*rect, c->localPosition.x, c->localScale.x, false);
  return {view->left() - sx.lo, sy.hi - view->top()};
}

void ScrollView::OnDrag(Vec2 p, Vec2 delta) {
  // The drag in the viewport's own units (it may be scaled or turned).
  Vec2 now, before;
  if (!ToLocal(gameObject(), p, now) || !ToLocal(gameObject(), p - delta, before)) return;
  ScrollBy(now - before);
}

ScrollView* EnclosingScrollView(GameObject& object) {
  for (GameObject* g = object.parent(); g; g = g->parent())
    if (auto* view = g->GetComponent<ScrollView>())
      if (GameObject* content = view->content.get();
          content && (&object == content || object.IsDescendantOf(*content)))
        return view;
  return nullptr;
}

}  // namespace engine::ui
