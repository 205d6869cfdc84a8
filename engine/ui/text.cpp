#include "engine/ui/text.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/rect.h"

namespace engine::ui {

void Text::Draw(platform::Graphics& g) {
  Color c = drawnColor();
  if (text.empty() || c.a <= 0 || fontSize <= 0) return;
  const GameObject& object = gameObject();
  Affine m = object.WorldMatrix();
  // The label's scale on the canvas sets its pixel size, so scaled labels stay sharp.
  float sx = std::hypot(m.m[0][0], m.m[1][0]), sy = std::hypot(m.m[0][1], m.m[1][1]);
  if (sx < 1e-4f || sy < 1e-4f) return;
  const Rect* rect = object.GetComponent<Rect>();
  float l = rect ? rect->left() : 0, r = rect ? rect->right() : 0;
  float b = rect ? rect->bottom() : 0, t = rect ? rect->top() : 0;
  int px = static_cast<int>(std::lround(fontSize * sy));
  int wrapPx = wrap && r > l ? static_cast<int>((r - l) * sx) : 0;
  platform::TextBlock block = g.Text(text, px, bold, wrapPx, align);
  if (!block.texture) return;
  float w = block.width / sx, h = block.height / sy;
  float x0 = align == platform::TextAlign::Left    ? l
             : align == platform::TextAlign::Right ? r - w
                                                   : (l + r - w) / 2;
  float y0 = vertical == VerticalAlign::Top      ? t - h
             : vertical == VerticalAlign::Bottom ? b
                                                 : (b + t - h) / 2;
  g.DrawText(block, WorldQuad(object, x0, y0, x0 + w, y0 + h), c);
}

}  // namespace engine::ui
