/*
 * Builds interface objects under a parent. AddRectObject creates the child, sets its local
 * position and gives it a Rect, and the other helpers go through it before they add their widget.
 * Each returns a reference to what it made, so the caller can adjust it further.
 */
#include "engine/ui/builders.h"

namespace engine::ui {

GameObject& AddRectObject(GameObject& parent, std::string name, Vec2 position, Vec2 size) {
  GameObject& g = parent.AddChild(std::move(name));
  g.localPosition = {position.x, position.y, 0};
  g.AddComponent<Rect>(size);
  return g;
}

Image& AddImage(GameObject& parent, std::string name, Vec2 position, Vec2 size, Sprite sprite,
                Color color) {
  return AddRectObject(parent, std::move(name), position, size)
      .AddComponent<Image>(std::move(sprite), color);
}

Image& AddBox(GameObject& parent, std::string name, Vec2 position, Vec2 size, Color color) {
  return AddRectObject(parent, std::move(name), position, size)
      .AddComponent<Image>(Image::Box(color));
}

Text& AddText(GameObject& parent, std::string name, Vec2 position, Vec2 size, std::string text,
              float fontSize, Color color, bool bold) {
  Text& t = AddRectObject(parent, std::move(name), position, size)
                .AddComponent<Text>(std::move(text), fontSize, color);
  t.bold = bold;
  return t;
}

Button& AddButton(GameObject& parent, std::string name, Vec2 position, Vec2 size, Color color,
                  std::string label, Sprite sprite) {
  GameObject& g = AddRectObject(parent, std::move(name), position, size);
  // The object gets an Image either way, which is the graphic the Button tints while its
  // targetGraphic is empty.
  if (sprite.empty())
    g.AddComponent<Image>(Image::Box(color));
  else
    g.AddComponent<Image>(std::move(sprite), color);
  Button& b = g.AddComponent<Button>();
  // The label has the button's own size, and its font is 0.4 of the height: 20 for a button 50
  // high.
  if (!label.empty())
    AddText(g, "Text", {0, 0}, size, std::move(label), size.y * 0.4f, Color::White(), true);
  return b;
}

}  // namespace engine::ui
