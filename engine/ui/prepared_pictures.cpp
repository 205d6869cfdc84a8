/*
 * Draws each listed picture with preparing on, then turns it off so that later graphics draw
 * normally.
 */
#include "engine/ui/prepared_pictures.h"

#include "engine/ui/image.h"

namespace engine::ui {

void PreparedPictures::Draw(platform::Graphics& g) {
  if (pictures.empty()) return;
  g.SetPreparing(true);
  for (const Sprite& picture : pictures)
    DrawSprite(g, gameObject(), picture, Color::White(), 1, preserveAspect, false);
  g.SetPreparing(false);
}

}  // namespace engine::ui
