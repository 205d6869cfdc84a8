#pragma once
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"

namespace engine::ui {

// Small helpers for scene builders: each makes a child object at a local
// position with a Rect of the given size and the widget on it.
GameObject& AddRectObject(GameObject& parent, std::string name, Vec2 position, Vec2 size);
Image& AddImage(GameObject& parent, std::string name, Vec2 position, Vec2 size, Sprite sprite,
                Color color = Color::White());
Image& AddBox(GameObject& parent, std::string name, Vec2 position, Vec2 size, Color color);
Text& AddText(GameObject& parent, std::string name, Vec2 position, Vec2 size, std::string text,
              float fontSize, Color color = {0, 0, 0, 1}, bool bold = false);
// A button with a colour box (or a sprite when given) and a centred label
// child named "Text" (no label when the text is empty).
Button& AddButton(GameObject& parent, std::string name, Vec2 position, Vec2 size, Color color,
                  std::string label = {}, Sprite sprite = {});

}  // namespace engine::ui
