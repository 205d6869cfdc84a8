#include "scenes/kit.h"

#include <algorithm>

#include "engine/ui/builders.h"
#include "engine/ui/particle_effect.h"
#include "engine/ui/rect.h"
#include "game/content/content.h"
#include "game/content/language.h"
#include "game/motion/small_motions.h"

namespace scenes {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace ui = engine::ui;

namespace {
// The shape of the wide button art ("button_wide", 480 x 150).
constexpr float kWideButtonAspect = 480.0f / 150.0f;
}  // namespace

ui::Sprite Art(const std::string& name) {
  return game::Content::Get().Ui(name);
}

GameObject& AddCanvas(GameObject& root) {
  return AddLayer(root, "Canvas");
}

GameObject& AddLayer(GameObject& parent, const std::string& name) {
  return ui::AddRectObject(parent, name, {0, 0}, kCanvasSize);
}

ui::Image& AddBackground(GameObject& canvas, const std::string& name, const ui::Sprite& picture,
                         Color fallback) {
  ui::Image& bg = ui::AddImage(canvas, name, {0, 0}, kCanvasSize, picture);
  bg.acceptsTaps = false;
  if (bg.sprite.empty()) {
    bg.colorBox = true;
    bg.color = fallback;
  }
  return bg;
}

ui::Image& AddBackdrop(GameObject& canvas, const std::string& name, const ui::Sprite& picture,
                       Color fallback) {
  ui::Image& bg = AddBackground(canvas, name, picture, fallback);
  if (!bg.sprite.empty()) bg.placeholder = fallback;
  return bg;
}

ui::Button& AddArtButton(GameObject& parent, const std::string& name, Vec2 at, Vec2 size,
                         const std::string& art, const game::Words& label,
                         std::function<void()> action, Color fallback) {
  ui::Sprite sprite = Art(art);
  // The art keeps its own colours; the fallback colours only a plain box.
  ui::Button& button =
      ui::AddButton(parent, name, at, size, sprite.empty() ? fallback : Color::White(), "", sprite);
  if (!sprite.empty()) button.gameObject().GetComponent<ui::Image>()->preserveAspect = true;
  if (!label.empty()) {
    // The label keeps clear of the button's rounded ends and of its top and
    // bottom, measured on the art as it is drawn: a wide button's art keeps
    // its shape, so a box of another shape leaves empty sides.
    const bool wide = !sprite.empty() && art.rfind("button_wide", 0) == 0;
    const Vec2 drawn = wide ? Vec2{std::min(size.x, size.y * kWideButtonAspect),
                                   std::min(size.y, size.x / kWideButtonAspect)}
                            : size;
    AddLabel(button.gameObject(), "Text", {0, 0}, {drawn.x * 0.72f, drawn.y * 0.8f}, label,
             std::min(drawn.y * 0.5f, 54.0f), Color::White(), true);
  }
  if (action) button.AddListener(std::move(action));
  return button;
}

GameObject& AddPopup(GameObject& parent, const std::string& name, const game::Words& title,
                     Vec2 panelSize, const std::string& panelArt, Vec2 offset) {
  GameObject& popup = ui::AddRectObject(parent, name, offset, panelSize);
  ui::AddBox(popup, "Shade", {-offset.x, -offset.y}, kCanvasSize, look::kShade);  // takes the taps
  ui::Sprite art = Art(panelArt);
  ui::Image& frame = art.empty() ? ui::AddBox(popup, "Frame", {0, 0}, panelSize, look::kPanel)
                                 : ui::AddImage(popup, "Frame", {0, 0}, panelSize, art);
  frame.acceptsTaps = true;  // taps on the panel's empty parts go nowhere
  if (!title.empty())
    AddLabel(popup, "Title", {0, panelSize.y / 2 - 110}, {panelSize.x - 160, 120}, title, 64);
  popup.SetActive(false);
  return popup;
}

ui::Button& AddCloseButton(GameObject& popup, std::function<void()> action) {
  Vec2 size = popup.GetComponent<ui::Rect>()->size;
  return AddArtButton(popup, "CloseButton", {size.x / 2 - 40, size.y / 2 - 40}, {120, 120},
                      "icon_close", "", std::move(action), {0.9f, 0.3f, 0.4f, 1});
}

ui::Text& AddLabel(GameObject& parent, const std::string& name, Vec2 at, Vec2 size,
                   const game::Words& text, float fontSize, Color colour, bool bold) {
  ui::Text& t = ui::AddText(parent, name, at, size, "", fontSize, colour, bold);
  t.acceptsTaps = false;
  game::ShowWords(t, text);
  return t;
}

void AddTitle(GameObject& canvas, const game::Words& text, float y) {
  AddLabel(canvas, "Title", {0, y}, {1000, 160}, text, 96);
}

void AddLogo(GameObject& canvas, float y) {
  ui::Sprite logo = Art("logo");
  if (logo.empty()) {
    AddTitle(canvas, Say("game.title"), y);
    return;
  }
  ui::Image& picture = ui::AddImage(canvas, "Logo", {0, y}, {860, 412}, logo);
  picture.acceptsTaps = false;
  auto& breathe = picture.gameObject().AddComponent<game::ScalePingPong>();
  breathe.MoveSpeed = 0.12f;
  breathe.canWait = true;
  breathe.waitTime = 0.6f;
}

ui::Image& AddProgressBar(GameObject& canvas, float y) {
  // The bar's art (a candy track and its dotted filling), or plain boxes.
  ui::Sprite track = Art("loading_bar_back"), filling = Art("loading_bar_fill");
  ui::Image& back = track.empty()
                        ? ui::AddBox(canvas, "BarTrack", {0, y}, {760, 56}, look::kBarTrack)
                        : ui::AddImage(canvas, "BarTrack", {0, y}, {820, 80}, track);
  back.acceptsTaps = false;
  ui::Image& bar = filling.empty() ? ui::AddBox(canvas, "Bar", {0, y}, {740, 36}, look::kBarFill)
                                   : ui::AddImage(canvas, "Bar", {0, y}, {800, 60}, filling);
  bar.acceptsTaps = false;
  bar.fillAmount = 0;
  return bar;
}

GameObject& AddWalletBar(GameObject& parent, const std::string& name, Vec2 at,
                         const std::string& iconArt, const std::string& labelName,
                         ui::Text** label) {
  ui::Sprite bar = Art("balance_bar");
  ui::Image& back = bar.empty() ? ui::AddBox(parent, name, at, {300, 96}, {1, 1, 1, 0.85f})
                                : ui::AddImage(parent, name, at, {300, 96}, bar);
  back.acceptsTaps = false;
  GameObject& g = back.gameObject();
  ui::AddImage(g, "Icon", {-112, 0}, {100, 100}, Art(iconArt)).acceptsTaps = false;
  ui::Text& t = AddLabel(g, labelName, {40, 0}, {190, 80}, "0", 52);
  if (label) *label = &t;
  return g;
}

GameObject& AddBurst(GameObject& parent, const std::string& name, Vec2 at, int count) {
  GameObject& g = ui::AddRectObject(parent, name, at, {20, 20});
  auto& effect = g.AddComponent<ui::ParticleEffect>();
  effect.count = count;
  effect.lifetime = 1.4f;
  effect.speed = 600;
  effect.size = 40;
  g.SetActive(false);
  return g;
}

}  // namespace scenes
