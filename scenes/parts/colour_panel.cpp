#include "scenes/parts/colour_panel.h"

#include <string>

#include "engine/ui/builders.h"
#include "game/dressup/colour_chooser.h"
#include "scenes/kit.h"

namespace scenes {

using engine::GameObject;
using engine::Ref;
using engine::Vec2;
namespace ui = engine::ui;

namespace {

// Over the item rows and the category bar, below the done button and clear
// of the banner strip at the canvas's foot: the main colour's swatches on
// the left, the accent's on the right, three rows of four each.
constexpr Vec2 kPanelAt{0, -637};
constexpr Vec2 kPanelSize{kCanvasSize.x, 415};
constexpr float kSwatch = 120, kStep = 124;
constexpr float kMainX = -478, kAccentX = 106,
                kFirstRowY = 124;  // the first swatch, from the centre
constexpr int kPerRow = 4;
// Where the colour button was: the panel's close button takes its place.
constexpr Vec2 kButtonAt{-405, -330};
// Above each group of swatches, a tab on the panel's top edge with the
// picture of what the group recolours (the open category's picture, or the
// frock's belt and bow for an accent), clear of the close button, the done button and the doll's
// feet.
constexpr Vec2 kTabSize{150, 110};
constexpr float kTabX = 225, kTabPicture = 96;

// Three rows of swatches under `parent`, named prefix0 ..., from (x, kFirstRowY),
// with their tab at `tabX`.
ui::Image& AddSwatches(GameObject& parent, const std::string& prefix, float x, float tabX,
                       const game::Catalogue& c, Ref<game::ColourChooser> chooser, bool accent) {
  const Vec2 tabAt{tabX, kPanelSize.y / 2 + kTabSize.y / 2};
  ui::AddBox(parent, "Tab", tabAt, kTabSize, look::kPanel);
  ui::Image& picture = AddPicture(parent, "RolePicture", tabAt, kTabPicture,
                                  accent ? "icon_colour_accent" : "icon_colour_main");
  for (int k = 0; k < static_cast<int>(c.palette.size()); ++k) {
    const Vec2 at{x + (k % kPerRow) * kStep, kFirstRowY - (k / kPerRow) * kStep};
    AddArtButton(parent, prefix + std::to_string(k), at, {kSwatch, kSwatch}, c.palette[k].swatch,
                 "", [chooser, k, accent] {
                   if (chooser) chooser->Pick(k, accent);
                 });
  }
  return picture;
}

}  // namespace

void BuildColourPanel(GameObject& buttons, GameObject& controllers, const game::Catalogue& c,
                      game::DressUp& dressUp) {
  auto& chooser = controllers.AddChild("ColourChooser").AddComponent<game::ColourChooser>();
  Ref<game::ColourChooser> ch(&chooser);
  chooser.dressup = &dressUp;
  chooser.openButton =
      &AddArtButton(buttons, "ColourButton", kButtonAt, {120, 120}, "icon_colours", "", [ch] {
         if (ch) ch->Open();
       }).gameObject();
  GameObject& panel = ui::AddRectObject(buttons, "ColourPanel", {0, 0}, kCanvasSize);
  ui::AddBox(panel, "Frame", kPanelAt, kPanelSize, look::kPanel);  // takes the taps on its gaps
  GameObject& mains = ui::AddRectObject(panel, "MainRows", kPanelAt, kPanelSize);
  chooser.mainPicture = &AddSwatches(mains, "ItemColour", kMainX, -kTabX, c, ch, false);
  GameObject& accents = ui::AddRectObject(panel, "AccentRows", kPanelAt, kPanelSize);
  AddSwatches(accents, "AccentColour", kAccentX, kTabX, c, ch, true);
  chooser.accentRows = &accents;
  ui::Button& close = AddArtButton(
      panel, "CloseButton", kButtonAt, {120, 120}, "icon_close", "",
      [ch] {
        if (ch) ch->Close();
      },
      look::kPink);
  close.back = true;
  chooser.panel = &panel;
  panel.SetActive(false);
}

}  // namespace scenes
