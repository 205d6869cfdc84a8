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
// box that clips it (scroll views clip their subtree). `enter` runs before an
// object's children, `leave` after them.
struct ClipBox {
  float left, bottom, right, top;
  bool Contains(Vec2 p) const { return p.x >= left && p.x <= right && p.y >= bottom && p.y <= top; }
};
// The canvas box of an object's rect (its bounding box when turned).
ClipBox CanvasBox(const GameObject& object);

void WalkShown(Engine& engine, const std::function<void(GameObject&, const ClipBox*)>& visit,
               const std::function<void(GameObject&, const ClipBox&)>& pushClip = {},
               const std::function<void()>& popClip = {});

// The topmost shown graphic that accepts taps at a canvas point; nullptr
// when there is none.
Graphic* HitTest(Engine& engine, Vec2 canvasPoint);

enum class PointerKind { Press, Drag, Scroll };
// The nearest active widget at or above an object that handles that kind.
Component* FindHandler(GameObject* from, PointerKind kind);
PointerHandler* AsHandler(Component* c);

// Draws the scene and the persistent area in hierarchy order.
void DrawInterface(Engine& engine, platform::Graphics& g);
// Has the pictures of the active scene's panels (the hidden objects two
// levels under its root, as they show when opened) made beside the frame,
// so that a panel's first frame finds them ready.
void PreparePanels(Engine& engine, platform::Graphics& g);
// Has the pictures of a hidden object (as it shows when it is shown) made
// beside the frame.
void PreparePictures(GameObject& hidden, platform::Graphics& g);

}  // namespace engine::ui
