/*
 * Builds a text field from a box, an InputField component on it and two labels, and points the
 * component at both.
 */
#include "scenes/parts/text_field.h"

#include "engine/ui/builders.h"
#include "scenes/kit.h"

namespace scenes {

namespace ui = engine::ui;

ui::InputField& AddTextField(engine::GameObject& parent, const std::string& name, engine::Vec2 at,
                             engine::Vec2 size, const game::Words& placeholder) {
  ui::Sprite art = Art("input_field");
  ui::Image& box = art.empty() ? ui::AddBox(parent, name, at, size, engine::Color::White())
                               : ui::AddImage(parent, name, at, size, art);
  engine::GameObject& g = box.gameObject();
  auto& field = g.AddComponent<ui::InputField>();
  // The labels are inset by 30 at the sides and 10 above and below, and the letters scale with the
  // height: a 600 by 100 field has 540 by 80 inside, text at 45 and placeholder at 40.
  const engine::Vec2 inner{size.x - 60, size.y - 20};
  field.textComponent = &AddLabel(g, "Text", {0, 0}, inner, "", size.y * 0.45f, look::kInk, false);
  field.placeholder = &AddLabel(g, "Placeholder", {0, 0}, inner, placeholder, size.y * 0.4f,
                                look::kPlaceholder, false)
                           .gameObject();
  return field;
}

}  // namespace scenes
