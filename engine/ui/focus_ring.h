#pragma once
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/platform/graphics.h"
#include "engine/platform/input.h"

namespace engine::ui {

// Play without a pointer: the keyboard and the gamepad move a visible ring
// between the buttons and fields a tap could reach now (arrows and the
// D-pad by where they lie, Tab in reading order), Return, Space and the
// gamepad's A tap the one in the ring, and Escape, the back key and B tap the
// topmost back button (Button::back) that can be tapped. A button outside
// its scroll view's viewport can be reached too: the view scrolls it into
// the middle. The ring shows from the first key and hides at the next press
// of a pointer.
class FocusRing {
 public:
  explicit FocusRing(Engine& engine) : engine_(engine) {}

  // Does what the key asks; false when it means nothing here.
  bool OnKey(platform::Key key);
  // A pointer was pressed: the ring hides until the next key.
  void Hide() { shown_ = false; }
  // The object in the ring while it shows and a tap can reach it; nullptr
  // otherwise.
  GameObject* focused();
  // Draws the ring around the focused object (over everything else).
  void Draw(platform::Graphics& g);

  Color color{0.42f, 0.16f, 0.36f, 1};  // the ring; a white edge outlines it

 private:
  // Every object a key could focus now, in drawing order.
  std::vector<GameObject*> Candidates();
  void Move(Vec2 direction);
  void Step(int by);  // Tab (1) and Shift+Tab (-1), in reading order
  void Focus(GameObject& object);
  void Activate();
  // Taps the topmost back button a tap reaches; false when there is none.
  bool Back();

  Engine& engine_;
  Ref<GameObject> focused_;
  bool shown_ = false;
};

}  // namespace engine::ui
