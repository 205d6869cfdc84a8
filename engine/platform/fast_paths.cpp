// The software renderer's fast paths: tinted pictures drawn from a copy with
// the tint baked in, and translucent pictures and fills blended straight into
// the target by our own loops, pixel for pixel as SDL blends them.
#include <SDL.h>

#include <cstdio>
#include <cstring>

#include "engine/platform/graphics_internal.h"
#include "engine/platform/pixel_loops.h"

namespace engine::platform {

// The colour (255, 128, 0) adds "#ff8000" to the key. Alpha is left out, so tints that differ only
// in alpha share one copy.
std::string TintedKey(const std::string& key, SDL_Color c) {
  char suffix[16];
  std::snprintf(suffix, sizeof suffix, "#%02x%02x%02x", c.r, c.g, c.b);
  return key + suffix;
}

const TextureCache::Entry* TintedCopy(TextureCache& cache, const std::string& key,
                                      const TextureCache::Entry& base, SDL_Color c) {
  std::string tintedKey = TintedKey(key, c);
  // An entry without a surface records a copy that could not be made: it gives nullptr without
  // another try for as long as the cache holds it.
  if (const auto* e = cache.Find(tintedKey)) return e->surface ? e : nullptr;
  TextureCache::Entry tinted;
  tinted.surface = InCanvasFormat(base.source());
  if (tinted.surface) {
    Modulate(tinted.surface, c);
    tinted.width = tinted.surface->w;
    tinted.height = tinted.surface->h;
  }
  const auto& e = cache.Insert(tintedKey, std::move(tinted));
  return e.surface ? &e : nullptr;
}

// Returns true when the picture is dealt with, even if nothing of it is visible, and false when
// nothing was drawn here and it must be drawn another way. Takes only unflipped pictures on an
// ARGB8888 target.
bool Graphics::BlitIntoTarget(const PixelsView& pixels, const SDL_FRect& box, int flip, UvRect uv,
                              Uint8 alpha) {
  if (flip || !target_ || target_->format->format != SDL_PIXELFORMAT_ARGB8888) return false;
  SDL_Rect src = SourceRect(uv, pixels.width, pixels.height);
  SDL_FRect dst = SnappedBounds(box);
  if (src.w <= 0 || src.h <= 0) return true;
  // The loops below copy pixel to pixel and cannot scale, so source and box must be the same size.
  if (static_cast<int>(dst.w) != src.w || static_cast<int>(dst.h) != src.h) return false;
  int x0 = static_cast<int>(dst.x), y0 = static_cast<int>(dst.y);
  int x1 = x0 + src.w, y1 = y0 + src.h;
  // Crops to the target and then to the innermost clip; the row loops do no bounds checks of their
  // own here, so they rely on this.
  int cx0 = std::max(0, x0), cy0 = std::max(0, y0);
  int cx1 = std::min(target_->w, x1), cy1 = std::min(target_->h, y1);
  if (!clips_.empty()) {
    const Clip& k = clips_.back();
    cx0 = std::max(cx0, k.x0), cy0 = std::max(cy0, k.y0);
    cx1 = std::min(cx1, k.x1), cy1 = std::min(cy1, k.y1);
  }
  if (cx1 <= cx0 || cy1 <= cy0) return true;
  SDL_RenderFlush(renderer_);  // what was drawn before lies under the picture
  if (SDL_LockSurface(target_) != 0) return false;
  // Picks the cheapest loop: a plain copy for opaque pixels at full alpha, a blend without
  // modulation for untinted ones at full alpha, and the general blend for the rest.
  const bool copy = pixels.opaque && alpha == 255, unmodulated = alpha == 255 && !pixels.tinted;
  for (int y = cy0; y < cy1; ++y) {
    auto* out =
        reinterpret_cast<Uint32*>(static_cast<Uint8*>(target_->pixels) + y * target_->pitch);
    // Shifted so that one x indexes both rows. With x0 = -5 and src.x = 0, target column 0 reads
    // source column 5. The pitch counts bytes, hence the cast before the row offset.
    auto* in = reinterpret_cast<const Uint32*>(reinterpret_cast<const Uint8*>(pixels.pixels) +
                                               (src.y + y - y0) * pixels.pitch) +
               (src.x - x0);
    if (copy)
      std::memcpy(out + cx0, in + cx0, static_cast<size_t>(cx1 - cx0) * sizeof(Uint32));
    else if (unmodulated)
      CopyBlendRow(out + cx0, in + cx0, cx1 - cx0);
    else
      BlendRow(out + cx0, in + cx0, cx1 - cx0, alpha);
  }
  SDL_UnlockSurface(target_);
  return true;
}

// Follows the same true and false rule as BlitIntoTarget, but checks fastPaths_ itself.
bool Graphics::BlendIntoTarget(const SDL_FRect& box, Color color) {
  if (!fastPaths_ || !target_ || target_->format->format != SDL_PIXELFORMAT_ARGB8888) return false;
  int x0 = std::max(0, static_cast<int>(box.x)), y0 = std::max(0, static_cast<int>(box.y));
  // Both edges are cut to whole pixels and the right one is exclusive: x = 10 and w = 5 fill
  // columns 10 to 14.
  int x1 = std::min(target_->w, static_cast<int>(box.x + box.w));
  int y1 = std::min(target_->h, static_cast<int>(box.y + box.h));
  if (!clips_.empty()) {
    const Clip& k = clips_.back();
    x0 = std::max(x0, k.x0), y0 = std::max(y0, k.y0);
    x1 = std::min(x1, k.x1), y1 = std::min(y1, k.y1);
  }
  if (x1 <= x0 || y1 <= y0) return true;
  SDL_RenderFlush(renderer_);  // what was drawn before lies under the fill
  SDL_Color c = ToSdl(color);
  if (SDL_LockSurface(target_) != 0) return false;
  for (int y = y0; y < y1; ++y) {
    auto* row =
        reinterpret_cast<Uint32*>(static_cast<Uint8*>(target_->pixels) + y * target_->pitch);
    FillRow(row + x0, x1 - x0, c);
  }
  SDL_UnlockSurface(target_);
  return true;
}

}  // namespace engine::platform
