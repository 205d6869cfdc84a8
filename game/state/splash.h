#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"

namespace game {

// The first loading screen: fills its bar for five seconds, sets the game
// manager's archive slot and opens the main menu.
class splash : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> Bar;

  void Start() override;
  void Update() override;
};

// Adds frame time x 0.2 to a bar, held within 0..1; true in the frame in
// which the bar becomes full. While the page's later assets are still coming
// (engine::platform::LaterAssetsArrived) the bar stops at 95 %, so that the
// next scene opens only once they are in.
bool FillLoadingBar(engine::ui::Image& bar, float deltaTime);

}  // namespace game
