/*
 * Draws a scene sprite by passing it, with drawnColor(), to DrawSprite.
 */
#include "engine/ui/world_sprite.h"

#include "engine/ui/image.h"

namespace engine::ui {

void WorldSprite::Draw(platform::Graphics& g) {
  DrawSprite(g, gameObject(), sprite, drawnColor(), 1.0f, false, false);
}

}  // namespace engine::ui
