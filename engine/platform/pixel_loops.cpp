#include "engine/platform/pixel_loops.h"

namespace engine::platform {
namespace {

// The pixels of a surface as 32-bit words (ARGB8888), row by row.
template <typename Visit>
void ForEachPixel(SDL_Surface* s, Visit visit) {
  SDL_LockSurface(s);
  for (int y = 0; y < s->h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) visit(row[x]);
  }
  SDL_UnlockSurface(s);
}

}  // namespace

SDL_Surface* InCanvasFormat(SDL_Surface* s) {
  if (!s || s->format->format == SDL_PIXELFORMAT_ARGB8888) return s;
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(s);
  return converted;
}

bool AllOpaque(SDL_Surface* s) {
  bool opaque = true;
  ForEachPixel(s, [&](Uint32 p) { opaque = opaque && (p >> 24) == 0xFF; });
  return opaque;
}

void Modulate(SDL_Surface* s, SDL_Color c) {
  ForEachPixel(s, [&](Uint32& p) {
    Uint32 r = ((p >> 16) & 0xFF) * c.r / 255, g = ((p >> 8) & 0xFF) * c.g / 255,
           b = (p & 0xFF) * c.b / 255;
    p = (p & 0xFF000000u) | (r << 16) | (g << 8) | b;
  });
}

void BlendRow(uint32_t* out, const uint32_t* in, int count, uint32_t alpha) {
  for (int x = 0; x < count; ++x) {
    uint32_t s = in[x];
    uint32_t sa = s >> 24;
    if (alpha != 255) sa = DivideBy255(sa * alpha);
    if (sa == 0) continue;
    uint32_t d = out[x], keep = 255 - sa;
    uint32_t rb = DivideBy255InLanes((s & kLanes) * sa) + DivideBy255InLanes((d & kLanes) * keep);
    uint32_t ag = ((sa << 16) | DivideBy255(((s >> 8) & 0xFF) * sa)) +
                  DivideBy255InLanes(((d >> 8) & kLanes) * keep);
    out[x] = rb | (ag << 8);
  }
}

void FillRow(uint32_t* row, int count, SDL_Color c) {
  const uint32_t a = c.a, keep = 255 - a;
  const uint32_t addRB = ((c.r * a / 255) << 16) | (c.b * a / 255);
  const uint32_t addAG = (a << 16) | (c.g * a / 255);
  for (int x = 0; x < count; ++x) {
    uint32_t v = row[x];
    uint32_t rb = DivideBy255InLanes((v & kLanes) * keep);
    uint32_t ag = DivideBy255InLanes(((v >> 8) & kLanes) * keep);
    row[x] = (rb + addRB) | ((ag + addAG) << 8);
  }
}

}  // namespace engine::platform
