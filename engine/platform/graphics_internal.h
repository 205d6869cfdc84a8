#pragma once
// What the files of Graphics share: a raster as the draw calls see it, the
// geometry of a quad in canvas pixels, and the making of cache entries.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "engine/platform/graphics.h"
#include "engine/platform/texture_cache.h"
#include "engine/platform/worker_pool.h"

namespace engine::platform {

inline Uint8 Channel(float v) {
  return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
inline SDL_Color ToSdl(Color c) {
  return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
}

inline constexpr float kAligned = 0.01f;  // pixels

struct PixelQuad {
  SDL_FPoint p[4];
  explicit PixelQuad(const Quad& q) {
    for (int i = 0; i < 4; ++i) p[i] = {CanvasToPixelX(q.p[i].x), CanvasToPixelY(q.p[i].y)};
  }
  // Edges along the pixel axes: drawn as a (possibly flipped) rectangle.
  bool AxisAligned() const {
    return std::fabs(p[0].y - p[1].y) < kAligned && std::fabs(p[3].y - p[2].y) < kAligned &&
           std::fabs(p[0].x - p[3].x) < kAligned && std::fabs(p[1].x - p[2].x) < kAligned;
  }
  SDL_RendererFlip Flipped() const {
    return static_cast<SDL_RendererFlip>((p[1].x < p[0].x ? SDL_FLIP_HORIZONTAL : 0) |
                                         (p[3].y > p[0].y ? SDL_FLIP_VERTICAL : 0));
  }
  SDL_FRect Bounds() const {
    return {std::min(p[0].x, p[1].x), std::min(p[0].y, p[3].y), std::fabs(p[1].x - p[0].x),
            std::fabs(p[0].y - p[3].y)};
  }
};

// The pixel rectangle a box on the canvas covers, its edges on whole pixels,
// so that a raster of that size is copied one to one.
inline SDL_FRect SnappedBounds(const SDL_FRect& r) {
  float x0 = std::round(r.x), y0 = std::round(r.y);
  float x1 = std::round(r.x + r.w), y1 = std::round(r.y + r.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

// The pixels of a raster that a part of the picture covers.
inline SDL_Rect SourceRect(UvRect uv, int width, int height) {
  SDL_Rect r{static_cast<int>(std::lround(uv.u0 * width)),
             static_cast<int>(std::lround(uv.v0 * height)), 0, 0};
  r.w = static_cast<int>(std::lround(uv.u1 * width)) - r.x;
  r.h = static_cast<int>(std::lround(uv.v1 * height)) - r.y;
  return r;
}

struct Graphics::Raster {
  const TextureCache::Entry* entry = nullptr;  // with a texture
  std::string key;
  bool besideFrame = false;  // its tinted copy is made beside the frame too
};

// The pixels a raster's source makes, in the canvas's format, and whether
// every one is opaque: the part of a raster's making that needs no renderer,
// so that it can run on another thread.
struct SourcePixels {
  SDL_Surface* surface = nullptr;
  bool opaque = false;
  // A tinted copy: drawn as SDL draws a colour-modulated texture.
  bool tinted = false;
};

struct Graphics::PendingRaster {
  std::shared_ptr<WorkerPool::Task> task;  // nullptr: waiting its turn (see StartRaster)
  WorkerPool::Parts work;                  // what the task does
  std::shared_ptr<SourcePixels> pixels;    // made by the task
  std::function<SDL_Surface*()> source;
  bool tinted = false;  // a tinted copy, kept as pixels (see TintedCopy)
  // Whether a frame drew its stand-in: only then does its arrival change what
  // the next frame shows (a picture prepared ahead is not on screen yet).
  bool shown = true;
  bool forFirstFrame = false;  // prepared for the next first frame: held until drawn
};

// A cache entry for the pixels `source` makes, made now: its texture, size
// and whether it is opaque. No pixels give an entry without texture (a known
// failure). `readable`: a texture whose pixels can be read back (for a
// software renderer's target, which our own loops draw into).
TextureCache::Entry MakeEntry(SDL_Renderer* r, std::function<SDL_Surface*()> source, bool readable);

// Pixels in the canvas's format (ARGB8888) that a blit reads.
struct PixelsView {
  const Uint32* pixels = nullptr;
  int width = 0, height = 0, pitch = 0;  // pitch in bytes
  bool opaque = false;
  // A tinted copy: drawn as SDL draws a colour-modulated texture.
  bool tinted = false;
};

// The cache key of an entry's raster with the tint `c` baked in.
std::string TintedKey(const std::string& key, SDL_Color c);

// The pixels of an entry's raster with the tint `c` baked in, kept in memory
// for drawing straight into a software target; made on first use.
const TextureCache::Entry* TintedCopy(TextureCache& cache, const std::string& key,
                                      const TextureCache::Entry& base, SDL_Color c);

}  // namespace engine::platform
