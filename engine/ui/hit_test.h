#pragma once
#include <functional>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/platform/graphics.h"
#include "engine/ui/pointer_handler.h"

namespace engine::ui {

class Graphic;

// Visits every shown object in drawing order (the scene, then the persistent
// area; parents before children, children in sibling order), with the canvas
// box that clips it (scroll views clip their subtree). `pushClip` runs before
// a clipping object's children and `popClip` after them; `leave` after every
// object's children (and its clip).
struct ClipBox {
  float left, bottom, right, top;
  bool Contains(Vec2 p) const { return p.x >= left && p.x <= right && p.y >= bottom && p.y <= top; }
};
// The canvas box of an object's rect (its bounding box when turned).
ClipBox CanvasBox(const GameObject& object);

void WalkShown(Engine& engine, const std::function<void(GameObject&, const ClipBox*)>& visit,
               const std::function<void(GameObject&, const ClipBox&)>& pushClip = {},
               const std::function<void()>& popClip = {},
               const std::function<void(GameObject&)>& leave = {});
// The same under one root; `rootShown`: the root is walked even when hidden
// (a panel as it shows when opened).
void WalkShownUnder(GameObject& root, const std::function<void(GameObject&, const ClipBox*)>& visit,
                    const std::function<void(GameObject&, const ClipBox&)>& pushClip = {},
                    const std::function<void()>& popClip = {}, bool rootShown = false,
                    const std::function<void(GameObject&)>& leave = {});

// The topmost shown graphic that accepts taps at a canvas point; nullptr
// when there is none.
Graphic* HitTest(Engine& engine, Vec2 canvasPoint);

enum class PointerKind { Press, Drag, Scroll };
// The nearest active widget at or above an object that handles that kind.
Component* FindHandler(GameObject* from, PointerKind kind);
PointerHandler* AsHandler(Component* c);

// Draws the scene and the persistent area in hierarchy order.
void DrawInterface(Engine& engine, platform::Graphics& g);
// Has the pictures under a root made beside the frame: those it shows
// (`shown`; a clip box's hidden rows left out) and those of its panels (the
// hidden objects two levels under it, as they show when opened).
void PreparePictures(GameObject& root, platform::Graphics& g, bool shown);
// Has the pictures of the active scene's panels (the hidden objects two
// levels under its root, as they show when opened) made beside the frame,
// so that a panel's first frame finds them ready.
void PreparePanels(Engine& engine, platform::Graphics& g);

}  // namespace engine::ui
