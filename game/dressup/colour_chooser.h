#pragma once
// The colour panel of the gameplay screen: the button that opens it, shown
// while the selected category's worn item takes colours, and the panel's
// swatches, for the main colour (ItemColour0 ...) and for the accent
// (AccentColour0 ..., shown only for an item whose art has one).
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"

namespace game {

class DressUp;

class ColourChooser : public engine::Component {
 public:
  engine::Ref<DressUp> dressup;
  engine::Ref<engine::GameObject> openButton, panel, accentRows;
  // The main row's tab: the open category's own picture (the hair for hair).
  engine::Ref<engine::ui::Image> mainPicture;

  void Update() override;
  void Open();
  void Close();
  // Swatch k (0..11) of the main row or of the accent row.
  void Pick(int k, bool accent);

 private:
  // Shows what the selected category's worn item allows, closing the panel
  // when it allows nothing.
  void Refresh();
};

}  // namespace game
