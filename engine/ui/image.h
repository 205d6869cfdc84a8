#pragma once
#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace engine::ui {

// A picture or a plain colour box drawn in its object's rectangle (see Rect).
// With a placed sprite the rect is the frame the sprite is placed in;
// otherwise the sprite is stretched over the rect, or fitted inside it when
// preserveAspect is set. The fill amount shows the left part of the picture
// only (progress bars).
class Image : public Graphic {
 public:
  Image() { acceptsTaps = true; }
  explicit Image(Sprite s, Color c = Color::White()) : sprite(std::move(s)) {
    color = c;
    acceptsTaps = true;
  }
  // A plain colour box (panels, bars, full-screen blockers).
  static Image Box(Color c) {
    Image i;
    i.color = c;
    i.colorBox = true;
    return i;
  }

  Sprite sprite;
  float fillAmount = 1.0f;  // 0..1: how much of a horizontal bar is drawn
  bool preserveAspect = false;
  bool colorBox = false;  // with no sprite, draw the colour over the rect
  // What the rect shows while the picture's raster is made beside the frame
  // (see Graphics::DrawPicture): nothing, unless set (a backdrop's plain
  // colour).
  Color placeholder{0, 0, 0, 0};
  // A frame (a rounded box whose edges run straight between its corners)
  // drawn in nine parts instead of stretched: its corners, `corner` of the
  // picture's own units deep, at their natural size, its edges and middle
  // repeated along the rect, all from one raster of the picture at its
  // natural size, whatever the rect's size. 0: stretched.
  float corner = 0;

  void Draw(platform::Graphics& g) override;

 private:
  // Draws the frame in nine parts, if it is one that can be (else false).
  bool DrawInNineParts(platform::Graphics& g, Color color);
};

// The same drawing for images and world sprites: the sprite at its place in
// the object's rect (or, for a world sprite without a rect, at its natural
// size), cut to the fill amount; `placeholder` shows while an asset
// picture's raster is made.
void DrawSprite(platform::Graphics& g, const GameObject& object, const Sprite& sprite, Color color,
                float fillAmount, bool preserveAspect, bool colorBox,
                Color placeholder = {0, 0, 0, 0});

}  // namespace engine::ui
