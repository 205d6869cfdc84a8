#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/rect.h"

namespace engine::ui {

void DrawSprite(platform::Graphics& g, const GameObject& object, const Sprite& sprite, Color color,
                float fillAmount, bool preserveAspect, bool colorBox, Color placeholder) {
  if (color.a <= 0 || (sprite.empty() && !colorBox)) return;
  float fill = std::clamp(fillAmount, 0.0f, 1.0f);
  if (fill <= 0) return;
  float l = 0, b = 0, r = 0, t = 0;
  if (const Rect* rect = object.GetComponent<Rect>()) {
    l = rect->left(), b = rect->bottom(), r = rect->right(), t = rect->top();
  } else if (!sprite.empty()) {  // a world sprite: natural size around the origin
    Vec2 n = sprite.picture ? Vec2{static_cast<float>(sprite.picture->width),
                                   static_cast<float>(sprite.picture->height)}
                            : g.PictureSize(sprite.path);
    l = -n.x / 2, r = n.x / 2, b = -n.y / 2, t = n.y / 2;
  }
  if (sprite.placement) {
    const Placement& p = *sprite.placement;
    float x0 = l + p.x, y1 = t - p.y;
    l = x0, r = x0 + p.w, t = y1, b = y1 - p.h;
  } else if (preserveAspect && !sprite.empty()) {
    Vec2 n = sprite.picture ? Vec2{static_cast<float>(sprite.picture->width),
                                   static_cast<float>(sprite.picture->height)}
                            : g.PictureSize(sprite.path);
    if (n.x > 0 && n.y > 0 && r > l && t > b) {
      float k = std::min((r - l) / n.x, (t - b) / n.y);
      float cx = (l + r) / 2, cy = (b + t) / 2;
      l = cx - n.x * k / 2, r = cx + n.x * k / 2, b = cy - n.y * k / 2, t = cy + n.y * k / 2;
    }
  }
  if (r <= l || t <= b) return;
  r = l + (r - l) * fill;
  platform::Quad quad = WorldQuad(object, l, b, r, t);
  platform::UvRect uv{0, 0, fill, 1};
  if (sprite.picture)
    g.DrawPicture(sprite.picture, quad, uv, color);
  else if (!sprite.path.empty())
    g.DrawPicture(sprite.path, quad, uv, color, placeholder);
  else
    g.FillQuad(quad, color);
}

namespace {

// One piece of a frame along an axis: `length` units from `at` in the rect,
// showing the picture from `from` on (both in its own units).
struct Piece {
  float at, length, from;
};

// Along an axis `length` units long, for a picture `natural` units long with
// corners `corner` deep: the first corner, the middle repeated as often as
// it fits (the last time in part), the last corner.
std::vector<Piece> Pieces(float length, float natural, float corner) {
  std::vector<Piece> out{{0, corner, 0}};
  const float middle = natural - 2 * corner;
  for (float at = corner; at < length - corner; at += middle)
    out.push_back({at, std::min(middle, length - corner - at), corner});
  out.push_back({length - corner, corner, natural - corner});
  return out;
}

}  // namespace

bool Image::DrawInNineParts(platform::Graphics& g, Color color) {
  const Rect* rect = gameObject().GetComponent<Rect>();
  if (corner <= 0 || !rect || sprite.path.empty() || sprite.picture || sprite.placement ||
      preserveAspect || fillAmount < 1)
    return false;
  const Vec2 natural = g.PictureSize(sprite.path);
  const float c = std::round(corner);
  // Whole units, so that every piece is copied one to one from the raster.
  const float w = std::round(rect->size.x), h = std::round(rect->size.y);
  if (natural.x < 2 * c + 1 || natural.y < 2 * c + 1 || w < 2 * c || h < 2 * c) return false;
  if (color.a <= 0) return true;
  const float left = rect->left(), top = rect->bottom() + h;
  for (const Piece& y : Pieces(h, natural.y, c))  // from the top down
    for (const Piece& x : Pieces(w, natural.x, c)) {
      const platform::Quad quad = WorldQuad(gameObject(), left + x.at, top - y.at - y.length,
                                            left + x.at + x.length, top - y.at);
      const platform::UvRect uv{x.from / natural.x, y.from / natural.y,
                                (x.from + x.length) / natural.x, (y.from + y.length) / natural.y};
      g.DrawPicture(sprite.path, quad, uv, color, placeholder);
    }
  return true;
}

void Image::Draw(platform::Graphics& g) {
  if (DrawInNineParts(g, drawnColor())) return;
  DrawSprite(g, gameObject(), sprite, drawnColor(), fillAmount, preserveAspect, colorBox,
             placeholder);
}

}  // namespace engine::ui
