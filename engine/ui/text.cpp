#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/rect.h"

namespace engine::ui {
namespace {
// The smallest pixel size fitting goes down to; below it text is unreadable.
constexpr int kSmallestPx = 6;
// Tries of the shrinking search: each guesses from the last measure.
constexpr int kFitTries = 8;
}  // namespace

Text::Placement Text::Place(platform::Graphics& g) {
  Placement out;
  if (text.empty() || fontSize <= 0) return out;
  const GameObject& object = gameObject();
  Affine m = object.WorldMatrix();
  // The label's scale on the canvas sets its pixel size, so scaled labels stay sharp.
  float sx = std::hypot(m.m[0][0], m.m[1][0]), sy = std::hypot(m.m[0][1], m.m[1][1]);
  if (sx < 1e-4f || sy < 1e-4f) return out;
  const Rect* rect = object.GetComponent<Rect>();
  float l = rect ? rect->left() : 0, r = rect ? rect->right() : 0;
  float b = rect ? rect->bottom() : 0, t = rect ? rect->top() : 0;
  int px = static_cast<int>(std::lround(fontSize * sy));
  int wrapPx = wrap && r > l ? static_cast<int>((r - l) * sx) : 0;
  // A label without a box (zero width or height) is not held to one.
  int boxW = static_cast<int>(std::floor((r - l) * sx)),
      boxH = static_cast<int>(std::floor((t - b) * sy));
  bool boxed = boxW > 0 && boxH > 0;

  Fitted key{text, px, wrapPx, boxW, boxH, bold, align, 0};
  bool known = fitted_.fittedPx > 0 && fitted_.text == key.text && fitted_.px == px &&
               fitted_.wrapPx == wrapPx && fitted_.boxWidthPx == boxW &&
               fitted_.boxHeightPx == boxH && fitted_.bold == bold && fitted_.align == align;
  int size = known ? fitted_.fittedPx : px;
  platform::TextBlock block = g.Text(text, size, bold, wrapPx, align);
  if (!known && boxed) {
    // Shrink until the block fits: guess from how far it overflows, then
    // step down a pixel at a time where glyph rounding keeps it just over.
    for (int i = 0; i < kFitTries && block.texture && size > kSmallestPx; ++i) {
      if (block.width <= boxW && block.height <= boxH) break;
      float ratio =
          std::min(static_cast<float>(boxW) / block.width, static_cast<float>(boxH) / block.height);
      if (wrapPx > 0) ratio = std::sqrt(ratio);  // wrapped text gains lines as well as width
      int next = std::min(size - 1, static_cast<int>(std::floor(size * ratio)));
      size = std::max(next, kSmallestPx);
      block = g.Text(text, size, bold, wrapPx, align);
    }
    while (block.texture && size > kSmallestPx && (block.width > boxW || block.height > boxH))
      block = g.Text(text, --size, bold, wrapPx, align);
  }
  if (!known) {
    key.fittedPx = size;
    fitted_ = std::move(key);
  }
  if (!block.texture) return out;
  float w = block.width / sx, h = block.height / sy;
  out.block = block;
  out.left = align == platform::TextAlign::Left    ? l
             : align == platform::TextAlign::Right ? r - w
                                                   : (l + r - w) / 2;
  out.bottom = vertical == VerticalAlign::Top      ? t - h
               : vertical == VerticalAlign::Bottom ? b
                                                   : (b + t - h) / 2;
  out.right = out.left + w;
  out.top = out.bottom + h;
  out.drawnSize = size / sy;
  return out;
}

void Text::Draw(platform::Graphics& g) {
  Color c = drawnColor();
  if (text.empty() || c.a <= 0 || fontSize <= 0) return;
  Placement p = Place(g);
  if (!p.block.texture) return;
  g.DrawText(p.block, WorldQuad(gameObject(), p.left, p.bottom, p.right, p.top), c);
}

}  // namespace engine::ui
