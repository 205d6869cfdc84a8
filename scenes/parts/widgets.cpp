/*
 * Holds the small builders from which the screens are put together: art buttons, popups, labels
 * and wallet bars. They look up their art by name through Art and, where the sprite is empty, draw
 * a plain coloured box, so a screen still works without its pictures. Children are added from back
 * to front, and purely decorative ones refuse taps so that the button or panel beneath gets them.
 */
#include "scenes/parts/widgets.h"

#include "engine/ui/builders.h"
#include "engine/ui/rect.h"
#include "game/content/content.h"

namespace scenes {

using engine::GameObject;
using engine::Vec2;
namespace ui = engine::ui;

ui::Sprite Art(const std::string& name) { return game::Content::Get().Ui(name); }

ui::Button& AddArtButton(GameObject& parent, const std::string& name, Vec2 at, Vec2 size, const std::string& art,
                         const std::string& label, std::function<void()> action, engine::Color fallback) {
  ui::Sprite sprite = Art(art);
  ui::Button& button = ui::AddButton(parent, name, at, size, fallback, "", sprite);
  // Only real art keeps its proportions; the plain fallback fills the whole size.
  if (!sprite.empty()) button.gameObject().GetComponent<ui::Image>()->preserveAspect = true;
  // The font is 0.38 of the height, up to 54: a button 130 high gets 49.4, while one 170 high
  // would get 64.6 and is held at 54.
  if (!label.empty()) {
    // The label keeps clear of the button's rounded ends.
    ui::Text& t = ui::AddText(button.gameObject(), "Text", {0, 0}, {size.x * 0.72f, size.y * 0.8f}, label,
                              std::min(size.y * 0.38f, 54.0f), engine::Color::White(), true);
    t.acceptsTaps = false;
  }
  // A null action adds no listener, which lets a caller attach its own later.
  if (action) button.AddListener(std::move(action));
  return button;
}

GameObject& AddPopup(GameObject& parent, const std::string& name, const std::string& title, Vec2 panelSize,
                     const std::string& panelArt, Vec2 offset) {
  GameObject& popup = ui::AddRectObject(parent, name, offset, panelSize);
  // Subtracting the offset keeps the shade centred on the parent when the panel is moved: with an
  // offset of (0, 100) it sits at (0, -100) inside the popup.
  ui::AddBox(popup, "Shade", {-offset.x, -offset.y}, {1080, 1920}, look::kShade);  // takes the taps
  ui::Sprite art = Art(panelArt);
  ui::Image& frame = art.empty() ? ui::AddBox(popup, "Frame", {0, 0}, panelSize, look::kPanel)
                                 : ui::AddImage(popup, "Frame", {0, 0}, panelSize, art);
  frame.acceptsTaps = true;  // taps on the panel's empty parts go nowhere
  if (!title.empty()) AddLabel(popup, "Title", {0, panelSize.y / 2 - 110}, {panelSize.x - 160, 120}, title, 64);
  // Starts hidden, so the caller can fill it before it is first shown.
  popup.SetActive(false);
  return popup;
}

// The popup needs a Rect, which AddPopup provides. The button's centre is 40 inside the top right
// corner and its half size 60, so it sticks out by 20.
ui::Button& AddCloseButton(GameObject& popup, std::function<void()> action) {
  Vec2 size = popup.GetComponent<ui::Rect>()->size;
  return AddArtButton(popup, "CloseButton", {size.x / 2 - 40, size.y / 2 - 40}, {120, 120}, "icon_close", "",
                      std::move(action), {0.9f, 0.3f, 0.4f, 1});
}

ui::Text& AddLabel(GameObject& parent, const std::string& name, Vec2 at, Vec2 size, const std::string& text,
                   float fontSize, engine::Color colour, bool bold) {
  ui::Text& t = ui::AddText(parent, name, at, size, text, fontSize, colour, bold);
  t.acceptsTaps = false;
  return t;
}

GameObject& AddWalletBar(GameObject& parent, const std::string& name, Vec2 at, const std::string& iconArt,
                         const std::string& labelName, ui::Text** label) {
  ui::Sprite bar = Art("balance_bar");
  ui::Image& back = bar.empty() ? ui::AddBox(parent, name, at, {300, 96}, {1, 1, 1, 0.85f})
                                : ui::AddImage(parent, name, at, {300, 96}, bar);
  back.acceptsTaps = false;
  GameObject& g = back.gameObject();
  ui::AddImage(g, "Icon", {-112, 0}, {100, 100}, Art(iconArt)).acceptsTaps = false;
  ui::Text& t = AddLabel(g, labelName, {40, 0}, {190, 80}, "0", 52);
  // The label is handed back through the pointer if the caller wants it; null is allowed.
  if (label) *label = &t;
  return g;
}

}  // namespace scenes
