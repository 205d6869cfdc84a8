#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/pointer_handler.h"

namespace game {

class PhotoStudio;

// A sticker placed in the studio's photo: a press chooses it, a drag moves
// it, and letting it go over the shelf takes it off.
class StudioSticker : public engine::Component, public engine::ui::PointerHandler {
 public:
  engine::Ref<PhotoStudio> studio;
  engine::Ref<engine::GameObject> ring;  // shown while it is the chosen one
  int sticker = 0;                       // which of the studio's stickers it shows
  float scale = 1;                       // times its first size

  bool HandlesPress() const override { return true; }
  bool HandlesDrag() const override { return true; }
  void OnPointerDown(engine::Vec2 p) override;
  void OnDrag(engine::Vec2 p, engine::Vec2 delta) override;
  void OnEndDrag(engine::Vec2 p) override;
};

}  // namespace game
