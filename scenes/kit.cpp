/*
 * Supplies the shared building blocks that scene builders call to put up layers, backgrounds,
 * buttons, popups, labels and bars. Pictures are looked up by name through Art, and where a
 * background, a button, a popup frame or a bar finds its picture empty, it is drawn as a plain
 * coloured box or, for the logo, as a title in words. The larger helpers are made from the smaller
 * ones: a close button is an art button, and an art button's words are a label. A popup's buttons
 * also find the Popup component above them and share one list of labels through it, so the popup
 * has to exist before its buttons are added.
 */
#include "scenes/kit.h"

#include <algorithm>
#include <map>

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
// The shape of the wide button art ("button_wide", 400 x 160).
constexpr float kWideButtonAspect = 400.0f / 160.0f;

// How deep the corners of the frame pictures are (tools/art/ui.py, `panel`:
// rounded by 60 units inside an 8-unit margin and its outline); past them
// their edges run straight, so they are drawn in nine parts.
constexpr float kFrameCorner = 80;
// The match is on the exact name: a new frame picture has to be listed here, or AddFrame leaves
// its corner unset and it is not drawn in nine parts.
bool IsFrame(const std::string& art) {
  return art == "panel" || art == "popup" || art == "notice";
}

// The words' pictures, by key.
const std::map<std::string, std::string>& ButtonIcons() {
  // Built once, on the first call, and keyed by the words' key rather than the words shown, so a
  // button keeps its picture whatever its text reads. Two buttons with the same key start with the
  // same picture; SetButtonIcon is the way to change one of them.
  static const std::map<std::string, std::string> icons = {{"album.pick", "glyph_album"},
                                                           {"archive.menu", "glyph_home"},
                                                           {"archive.new", "glyph_plus"},
                                                           {"common.album", "glyph_album"},
                                                           {"common.back", "glyph_back"},
                                                           {"common.buy", "coin"},
                                                           {"common.ok", "glyph_tick"},
                                                           {"common.photo", "glyph_camera"},
                                                           {"common.video", "glyph_play"},
                                                           {"common.yes", "glyph_tick"},
                                                           {"consent.grownup", "glyph_lock"},
                                                           {"consent.notnow", "glyph_play"},
                                                           {"contest.no_thanks", "coin"},
                                                           {"daily.yay", "glyph_daily"},
                                                           {"daily.wear_it", "glyph_design"},
                                                           {"design.delete", "glyph_delete"},
                                                           {"design.dress", "glyph_design"},
                                                           {"design.keep_it", "glyph_tick"},
                                                           {"design.replace", "glyph_save"},
                                                           {"play.to_shop", "icon_shop"},
                                                           {"design.rename", "glyph_edit"},
                                                           {"design.save", "glyph_save"},
                                                           {"design.studio", "glyph_studio"},
                                                           {"studio.save_device", "glyph_download"},
                                                           {"language.name", "glyph_language"},
                                                           {"menu.contest", "glyph_contest"},
                                                           {"menu.design", "glyph_design"},
                                                           {"menu.show", "glyph_show"},
                                                           {"play.go", "glyph_contest"},
                                                           {"profile.edit", "glyph_edit"},
                                                           {"profile.next", "glyph_tick"},
                                                           {"show.dress", "glyph_design"},
                                                           {"show.to_podium", "glyph_contest"},
                                                           {"shop.ask", "glyph_lock"},
                                                           {"settings.grownups", "glyph_lock"},
                                                           {"corner.privacy_button", "glyph_edit"},
                                                           {"corner.motion_button", "glyph_edit"},
                                                           {"spin.claim", "glyph_daily"},
                                                           {"spin.watch", "glyph_play"}};
  return icons;
}

// The popup a button belongs to, if any.
Popup* PopupOf(GameObject& g) {
  // The search starts at the object itself and climbs, so a button set straight on a popup finds
  // it at once, and one inside a row on the popup finds it a step later. With nested popups the
  // nearest one wins.
  for (GameObject* at = &g; at; at = at->parent())
    if (auto* popup = at->GetComponent<Popup>()) return popup;
  return nullptr;
}
}  // namespace

// A key that is not in the table gives an empty name, which AddArtButton takes to mean no picture,
// leaving the full width to the words.
std::string ButtonIcon(const game::Words& words) {
  auto it = ButtonIcons().find(words.key());
  return it == ButtonIcons().end() ? "" : it->second;
}

// Swaps the picture in place, keeping its size and position. A button that was built without an
// icon has no Icon child and is left as it is. The gem popup's buy button relies on this: its
// words bring the coin, and the gem then replaces it.
void SetButtonIcon(ui::Button& button, const std::string& art) {
  if (GameObject* icon = button.gameObject().Find("Icon"))
    icon->GetComponent<ui::Image>()->sprite = Art(art);
}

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
  // Without a picture the image becomes a plain box in the fallback colour, so the canvas is still
  // covered.
  if (bg.sprite.empty()) {
    bg.colorBox = true;
    bg.color = fallback;
  }
  return bg;
}

ui::Image& AddBackdrop(GameObject& canvas, const std::string& name, const ui::Sprite& picture,
                       Color fallback) {
  ui::Image& bg = AddBackground(canvas, name, picture, fallback);
  // The placeholder is set only where there is a picture; without one, AddBackground has already
  // painted the fallback.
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
  // Only art keeps its shape; a plain box fills the whole size asked for.
  if (!sprite.empty()) button.gameObject().GetComponent<ui::Image>()->preserveAspect = true;
  if (!label.empty()) {
    // The art as it is drawn: a wide button's art keeps its shape, so a box
    // of another shape leaves empty sides. Its face runs from a quarter of
    // its height (below the shine) to near its bottom edge, and its rounded
    // ends curve in by a sixth of its height beside the words.
    const bool wide = !sprite.empty() && art.rfind("button_wide", 0) == 0;
    // The smaller fit wins in each direction. A 340 x 150 box is too narrow for its height, since
    // 150 x 2.5 is 375, so the art is drawn 340 wide and 340 / 2.5 = 136 high. Other art, and a
    // plain box, is taken to fill the size given.
    const Vec2 drawn = wide ? Vec2{std::min(size.x, size.y * kWideButtonAspect),
                                   std::min(size.y, size.x / kWideButtonAspect)}
                            : size;
    // These follow the drawn art, not the box. For art 340 x 136 the face is centred 6.8 below the
    // middle and is about 76 high, and the words may run from about -148 to 148.
    const float faceY = -0.05f * drawn.y, faceH = 0.56f * drawn.y;
    const float left = -drawn.x / 2 + 0.16f * drawn.y, right = drawn.x / 2 - 0.16f * drawn.y;
    float wordsLeft = left;
    if (std::string icon = ButtonIcon(label); !icon.empty()) {
      // The icon stands at the left end and pushes the words' start along by its own side and a
      // small gap. With art 136 high it is about 63 wide, so the words begin near -82 instead of
      // -148.
      const float side = 0.46f * drawn.y;
      ui::Image& picture = ui::AddImage(button.gameObject(), "Icon", {left + side / 2, faceY},
                                        {side, side}, Art(icon));
      picture.acceptsTaps = false;
      picture.preserveAspect = true;
      wordsLeft = left + side + 0.03f * drawn.y;
    }
    // The words are centred in what is left beside the icon, not on the button. The font size is
    // capped at 50, a cap that applies once the drawn art is about 112 high or more.
    ui::Text& words = AddLabel(button.gameObject(), "Text", {(wordsLeft + right) / 2, faceY},
                               {right - wordsLeft, faceH}, label, std::min(0.8f * faceH, 50.0f),
                               Color::White(), true);
    // The labels of a popup's buttons point to the same list and each adds itself to it, which
    // ties their text sizes together. A button without words, such as the close button, never
    // joins.
    if (Popup* popup = PopupOf(parent)) {
      words.sameSize = popup->buttonWords;
      popup->buttonWords->emplace_back(&words);
    }
  }
  // An empty action adds no listener, so a caller can bind one afterwards with AddListener.
  if (action) button.AddListener(std::move(action));
  return button;
}

// Children are added from back to front: the shade, the frame, the title, then whatever the caller
// adds. The popup comes back hidden, so a caller can fill it at leisure and must activate it to
// show it.
GameObject& AddPopup(GameObject& parent, const std::string& name, const game::Words& title,
                     Vec2 panelSize, const std::string& panelArt, Vec2 offset) {
  GameObject& popup = ui::AddRectObject(parent, name, offset, panelSize);
  popup.AddComponent<Popup>();
  // The shade is a child of the popup and would move with it, so the offset is taken off again: a
  // popup moved up by 200 has its shade at -200, back over the middle of its parent.
  ui::AddBox(popup, "Shade", {-offset.x, -offset.y}, kCanvasSize, look::kShade);  // takes the taps
  ui::Image& frame = Art(panelArt).empty()
                         ? ui::AddBox(popup, "Frame", {0, 0}, panelSize, look::kPanel)
                         : AddFrame(popup, "Frame", {0, 0}, panelSize, panelArt);
  frame.acceptsTaps = true;  // taps on the panel's empty parts go nowhere
  if (!title.empty())
    AddLabel(popup, "Title", {0, panelSize.y / 2 - 110}, {panelSize.x - 160, 120}, title, 64);
  popup.SetActive(false);
  return popup;
}

ui::Image& AddFrame(GameObject& parent, const std::string& name, Vec2 at, Vec2 size,
                    const std::string& art) {
  ui::Image& frame = ui::AddImage(parent, name, at, size, Art(art));
  if (IsFrame(art)) frame.corner = kFrameCorner;
  return frame;
}

// The position comes from the popup's own size, so that size must be final by now. On an 860 x 760
// popup the button is centred at (390, 340), and being 120 wide it sticks out 20 past the corner.
// Setting back lets the Escape key press it too.
ui::Button& AddCloseButton(GameObject& popup, std::function<void()> action) {
  Vec2 size = popup.GetComponent<ui::Rect>()->size;
  ui::Button& close =
      AddArtButton(popup, "CloseButton", {size.x / 2 - 40, size.y / 2 - 40}, {120, 120},
                   "icon_close", "", std::move(action), {0.9f, 0.3f, 0.4f, 1});
  close.back = true;
  return close;
}

ui::Image& AddPicture(GameObject& parent, const std::string& name, Vec2 at, float side,
                      const std::string& art) {
  ui::Image& picture = ui::AddImage(parent, name, at, {side, side}, Art(art));
  picture.acceptsTaps = false;
  picture.preserveAspect = true;
  return picture;
}

// The lock is added second so that it lies over the picture, to the right of its centre and a
// little below: for a picture at (120, 60) it sits at (180, 30).
void AddLockedPicture(GameObject& parent, Vec2 at, const std::string& art) {
  AddPicture(parent, "Picture", at, 130, art);
  AddPicture(parent, "Lock", {at.x + 60, at.y - 30}, 90, "glyph_lock");
}

// The text is made empty and gets its words from ShowWords, the same call that later changes a
// label's words. It takes no taps, so a tap on a button's words still reaches the button.
ui::Text& AddLabel(GameObject& parent, const std::string& name, Vec2 at, Vec2 size,
                   const game::Words& text, float fontSize, Color colour, bool bold) {
  ui::Text& t = ui::AddText(parent, name, at, size, "", fontSize, colour, bold);
  t.acceptsTaps = false;
  t.smallestSize = kSmallestText;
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

// Returns the filling, which starts at nothing; the caller shows progress by raising its
// fillAmount. Track and filling fall back to boxes separately. Within either pair the filling is
// 20 smaller each way, leaving an edge of 10 all round.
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
  // The label pointer is optional: a caller that will never change the amount can pass null, and
  // the bar then stays at the 0 it starts with.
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
  // The burst starts hidden, so nothing shows until a caller activates the object.
  g.SetActive(false);
  return g;
}

}  // namespace scenes
