/*
 * Walks the shown objects in drawing order and rests tap lookup, drawing and the advance making of
 * pictures on that one walk. WalkShownUnder recurses below a root with a stack of clip boxes, and
 * WalkShown runs it over the scene and then the persistent area. Because HitTest and DrawInterface
 * share this order, the last match under a point is the one painted on top. The preparing
 * functions issue draw calls between SetPreparing(true) and SetPreparing(false), so the mode must
 * be off again before a real frame.
 */
#include "engine/ui/hit_test.h"

#include <algorithm>
#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/kept_drawing.h"
#include "engine/ui/rect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/shown_at_start.h"
#include "engine/ui/world_sprite.h"

namespace engine::ui {
namespace {

ClipBox Intersect(const ClipBox& a, const ClipBox& b) {
  return {std::max(a.left, b.left), std::max(a.bottom, b.bottom), std::min(a.right, b.right),
          std::min(a.top, b.top)};
}

bool Clips(const GameObject& g) {
  const ScrollView* s = g.GetComponent<ScrollView>();
  return s && s->clip && s->enabled();
}

}  // namespace

ClipBox CanvasBox(const GameObject& g) {
  platform::Quad q = WorldQuad(g);
  ClipBox b{q.p[0].x, q.p[0].y, q.p[0].x, q.p[0].y};
  for (const Vec2& p : q.p) {
    b.left = std::min(b.left, p.x), b.right = std::max(b.right, p.x);
    b.bottom = std::min(b.bottom, p.y), b.top = std::max(b.top, p.y);
  }
  return b;
}

void WalkShownUnder(GameObject& root, const std::function<void(GameObject&, const ClipBox*)>& visit,
                    const std::function<void(GameObject&, const ClipBox&)>& pushClip,
                    const std::function<void()>& popClip, bool rootShown,
                    const std::function<void(GameObject&)>& leave) {
  std::vector<ClipBox> clips;
  auto walk = [&](auto& self, GameObject& g) -> void {
    // A hidden object cuts off its whole subtree; rootShown lifts this for the root alone, so
    // hidden children of an opened panel stay out.
    if ((!g.activeSelf() && !(rootShown && &g == &root)) || g.isDestroyed()) return;
    // The clip pointer points into the vector, so a visitor may use it only during the call; the
    // object's own clip isn't on the stack yet.
    visit(g, clips.empty() ? nullptr : &clips.back());
    // Read once, so that push and pop stay paired even if a callback changes the scroll view.
    bool clipped = Clips(g);
    if (clipped) {
      ClipBox box = CanvasBox(g);
      clips.push_back(clips.empty() ? box : Intersect(clips.back(), box));
      // pushClip gets the object's own box, whereas visitors get it already cut by the outer ones.
      if (pushClip) pushClip(g, box);
    }
    for (size_t i = 0; i < g.childCount(); ++i) self(self, *g.child(i));
    if (clipped) {
      clips.pop_back();
      if (popClip) popClip();
    }
    if (leave) leave(g);
  };
  walk(walk, root);
}

void WalkShown(Engine& engine, const std::function<void(GameObject&, const ClipBox*)>& visit,
               const std::function<void(GameObject&, const ClipBox&)>& pushClip,
               const std::function<void()>& popClip,
               const std::function<void(GameObject&)>& leave) {
  if (GameObject* root = engine.sceneRoot())
    WalkShownUnder(*root, visit, pushClip, popClip, false, leave);
  WalkShownUnder(engine.persistentRoot(), visit, pushClip, popClip, false, leave);
}

Graphic* HitTest(Engine& engine, Vec2 p) {
  Graphic* top = nullptr;
  WalkShown(engine, [&](GameObject& g, const ClipBox* clip) {
    if (clip && !clip->Contains(p)) return;
    for (Graphic* graphic : g.GetComponents<Graphic>())
      if (graphic->acceptsTaps && graphic->enabled() && Contains(g, p)) top = graphic;
  });
  return top;
}

PointerHandler* AsHandler(Component* c) {
  return dynamic_cast<PointerHandler*>(c);
}

Component* FindHandler(GameObject* from, PointerKind kind) {
  for (GameObject* g = from; g; g = g->parent())
    for (size_t i = 0; i < g->componentCount(); ++i) {
      Component* c = g->component(i);
      PointerHandler* h = AsHandler(c);
      // A disabled handler, or one for another kind, doesn't stop the search: a press-only widget
      // lets a drag climb to its parents.
      if (!h || !c->isActiveAndEnabled()) continue;
      bool handles = kind == PointerKind::Press  ? h->HandlesPress()
                     : kind == PointerKind::Drag ? h->HandlesDrag()
                                                 : h->HandlesScroll();
      if (handles) return c;
    }
  return nullptr;
}

namespace {
// Has the pictures of an object and of what it shows under it made beside
// the frame, leaving out those far outside their clip box (a long list's rows
// out of view), as drawing does, and with them those of the hidden objects
// its components will show when it starts (ShownAtStart).
// Pictures only: a text's drawing measures it, which preparing does not.
void PrepareShownPart(GameObject& part, platform::Graphics& g) {
  // Returning for a far object skips only that object, as the walk still visits its children and
  // tests each by its own box. Objects shown at start take the clip of the object that lists them.
  const auto prepare = [&](auto& self, GameObject& object, const ClipBox* clip) -> void {
    if (clip) {
      const ClipBox b = CanvasBox(object);
      if (platform::NearnessToClip({b.left, b.bottom, b.right, b.top},
                                   {clip->left, clip->bottom, clip->right, clip->top}) ==
          platform::ClipNearness::Far)
        return;
    }
    for (Image* image : object.GetComponents<Image>())
      if (image->enabled()) image->Draw(g);
    for (WorldSprite* sprite : object.GetComponents<WorldSprite>())
      if (sprite->enabled()) sprite->Draw(g);
    for (size_t i = 0; i < object.componentCount(); ++i)
      if (auto* starts = dynamic_cast<const ShownAtStart*>(object.component(i)))
        for (GameObject* shown : starts->ObjectsShownAtStart())
          if (shown && !shown->activeSelf())
            WalkShownUnder(
                *shown, [&](GameObject& o, const ClipBox*) { self(self, o, clip); }, {}, {}, true);
  };
  WalkShownUnder(
      part, [&](GameObject& o, const ClipBox* clip) { prepare(prepare, o, clip); }, {}, {}, true);
}
}  // namespace

void PreparePictures(GameObject& root, platform::Graphics& g, bool shown) {
  if (shown) {
    g.SetPreparing(true, true);  // held until its first frame draws them
    PrepareShownPart(root, g);
  }
  g.SetPreparing(true);
  // A panel (a hidden object two levels under the root) as it shows when opened.
  for (size_t i = 0; i < root.childCount(); ++i) {
    GameObject& layer = *root.child(i);
    // The layer's own state isn't checked, so panels under a hidden layer are prepared too.
    for (size_t k = 0; k < layer.childCount(); ++k)
      if (!layer.child(k)->activeSelf()) PrepareShownPart(*layer.child(k), g);
  }
  g.SetPreparing(false);
}

void PreparePanels(Engine& engine, platform::Graphics& g) {
  if (GameObject* root = engine.sceneRoot()) PreparePictures(*root, g, false);
}

void DrawInterface(Engine& engine, platform::Graphics& g) {
  const auto kept = [](const GameObject& object) {
    const KeptDrawing* k = object.GetComponent<KeptDrawing>();
    return k && k->enabled();
  };
  WalkShown(
      engine,
      [&](GameObject& object, const ClipBox*) {
        // Opened before the object's own graphics and closed in the leave callback, after its
        // children and its clip, so the kept span holds the whole subtree with balanced clips; the
        // marker mustn't be switched during the walk.
        if (kept(object)) g.BeginKept(WorldQuad(object));
        for (Graphic* graphic : object.GetComponents<Graphic>())
          if (graphic->enabled()) graphic->Draw(g);
      },
      [&](GameObject&, const ClipBox& box) {
        g.PushClip(box.left, box.bottom, box.right, box.top);
      },
      [&] { g.PopClip(); },
      [&](GameObject& object) {
        if (kept(object)) g.EndKept();
      });
}

}  // namespace engine::ui
