#include "game/studio/studio_sticker.h"

#include "game/studio/photo_studio.h"

namespace game {

void StudioSticker::OnPointerDown(engine::Vec2) {
  if (PhotoStudio* s = studio.get()) s->Choose(this);
}

void StudioSticker::OnDrag(engine::Vec2, engine::Vec2 delta) {
  // The sticker layer is at the canvas's scale: a canvas unit is a unit here.
  gameObject().localPosition.x += delta.x;
  gameObject().localPosition.y += delta.y;
}

void StudioSticker::OnEndDrag(engine::Vec2 p) {
  if (PhotoStudio* s = studio.get()) s->Dropped(*this, p);
}

}  // namespace game
