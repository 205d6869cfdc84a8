#include "engine/ui/image.h"

#include <algorithm>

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

void Image::Draw(platform::Graphics& g) {
  DrawSprite(g, gameObject(), sprite, drawnColor(), fillAmount, preserveAspect, colorBox,
             placeholder);
}

}  // namespace engine::ui
