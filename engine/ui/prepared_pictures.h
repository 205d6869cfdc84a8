#pragma once
#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace engine::ui {

// Pictures the screen is about to show (the next page of a book), made beside
// the frame ahead of time: while its object is shown it draws nothing, but
// has the raster of each picture made at its rect's size, as an Image of that
// rect would draw it, so that their first frame finds them ready.
class PreparedPictures : public Graphic {
 public:
  std::vector<Sprite> pictures;
  bool preserveAspect = true;

  void Draw(platform::Graphics& g) override;
};

}  // namespace engine::ui
