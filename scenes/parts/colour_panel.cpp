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

// Three rows of swatches under `parent`, named prefix0 ..., from (x, kFirstRowY).
void AddSwatches(GameObject& parent, const std::string& prefix, float x, const game::Catalogue& c,
                 Ref<game::ColourChooser> chooser, bool accent) {
  for (int k = 0; k < static_cast<int>(c.palette.size()); ++k) {
    const Vec2 at{x + (k % kPerRow) * kStep, kFirstRowY - (k / kPerRow) * kStep};
    AddArtButton(parent, prefix + std::to_string(k), at, {kSwatch, kSwatch}, c.palette[k].swatch,
                 "", [chooser, k, accent] {
                   if (chooser) chooser->Pick(k, accent);
                 });
  }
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
  AddSwatches(mains, "ItemColour", kMainX, c, ch, false);
  GameObject& accents = ui::AddRectObject(panel, "AccentRows", kPanelAt, kPanelSize);
  AddSwatches(accents, "AccentColour", kAccentX, c, ch, true);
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
