#pragma once
// The loops over a raster's or the canvas's pixels (ARGB8888 words) that the
// software renderer's fast paths run instead of SDL's.
#include <SDL.h>

#include <cstdint>

namespace engine::platform {

// x / 255 rounded down, for every x up to 255 * 255, without a division; and
// the same for the two 16-bit lanes of a word (channels 0 and 2 of a pixel,
// each multiplied by at most 255), so that two channels are worked at once.
inline constexpr uint32_t kLanes = 0x00FF00FFu;
inline uint32_t DivideBy255(uint32_t x) {
  return (x + 1 + (x >> 8)) >> 8;
}
inline uint32_t DivideBy255InLanes(uint32_t x) {
  return ((x + 0x00010001u + ((x >> 8) & kLanes)) >> 8) & kLanes;
}

// A raster in the canvas's own pixel format, so that blits from it take SDL's
// direct paths; takes the surface over.
SDL_Surface* InCanvasFormat(SDL_Surface* s);

bool AllOpaque(SDL_Surface* s);

// The colour modulation SDL applies when a tinted texture is drawn, done once.
void Modulate(SDL_Surface* s, SDL_Color c);

// SDL's blended copy of `count` source pixels over `out`, for an unscaled
// and unflipped draw, pixel for pixel: the source alpha s (times the alpha
// modulation `alpha`), the source colour premultiplied by it, and each
// destination channel d becomes src + d * (255 - s) / 255, the divisions
// rounded down.
void BlendRow(uint32_t* out, const uint32_t* in, int count, uint32_t alpha);

// SDL's blended copy of an unmodulated picture (on x86-64, its MMX blitter),
// pixel for pixel: a source alpha s of 0 keeps the destination, 255 copies
// the source, and otherwise each colour channel becomes
// src * s / 256 + d * (255 - s) / 256 and the alpha s * 255 / 256 +
// d * (255 - s) / 256, the divisions rounded down.
void CopyBlendRow(uint32_t* out, const uint32_t* in, int count);

// SDL's blended fill of `count` pixels with the colour `c`, pixel for pixel:
// each channel d becomes d * (255 - a) / 255 + c * a / 255 (alpha: + a), the
// divisions rounded down.
void FillRow(uint32_t* row, int count, SDL_Color c);

// The two loops above use vector instructions where the build has them
// (SSE2, the x86-64 baseline; the browser's SIMD); these are the same loops
// a pixel at a time, which give the same pixels bit for bit.
bool VectorLoops();
void BlendRowScalar(uint32_t* out, const uint32_t* in, int count, uint32_t alpha);
void CopyBlendRowScalar(uint32_t* out, const uint32_t* in, int count);
void FillRowScalar(uint32_t* row, int count, SDL_Color c);

}  // namespace engine::platform
