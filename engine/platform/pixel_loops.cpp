#include "engine/platform/pixel_loops.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#elif defined(__wasm_simd128__)
#include <wasm_simd128.h>
#endif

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

// What a fill adds to every pixel it blends: each channel times the alpha
// over 255, and the alpha itself.
uint32_t FillAdded(SDL_Color c) {
  const uint32_t a = c.a;
  return (a << 24) | ((c.r * a / 255) << 16) | ((c.g * a / 255) << 8) | (c.b * a / 255);
}

#if defined(__SSE2__) || defined(__wasm_simd128__)
#define DRESSUP_VECTOR_LOOPS 1
// The vector loops work on two pixels at a time, a channel in each 16-bit
// lane (blue, green, red, alpha; then the second pixel's): a product of two
// channels fits in a lane, and so does DivideBy255's sum.
#if defined(__SSE2__)
using Lanes = __m128i;
inline Lanes Load2(const uint32_t* p) {
  return _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)),
                           _mm_setzero_si128());
}
inline void Store2(uint32_t* p, Lanes v) {
  _mm_storel_epi64(reinterpret_cast<__m128i*>(p), _mm_packus_epi16(v, v));
}
inline Lanes Splat(uint16_t v) {
  return _mm_set1_epi16(static_cast<short>(v));
}
inline Lanes AlphaLanes() {
  return _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
}
inline Lanes Add(Lanes a, Lanes b) {
  return _mm_add_epi16(a, b);
}
inline Lanes Sub(Lanes a, Lanes b) {
  return _mm_sub_epi16(a, b);
}
inline Lanes Mul(Lanes a, Lanes b) {
  return _mm_mullo_epi16(a, b);
}
inline Lanes Or(Lanes a, Lanes b) {
  return _mm_or_si128(a, b);
}
inline Lanes Equal(Lanes a, Lanes b) {
  return _mm_cmpeq_epi16(a, b);
}
// Lanes of `yes` where `mask` is set, of `no` elsewhere.
inline Lanes Choose(Lanes mask, Lanes yes, Lanes no) {
  return _mm_or_si128(_mm_and_si128(mask, yes), _mm_andnot_si128(mask, no));
}
inline Lanes ShiftRight8(Lanes a) {
  return _mm_srli_epi16(a, 8);
}
// Each pixel's alpha in all four of its lanes.
inline Lanes AlphaOfEach(Lanes v) {
  return _mm_shufflehi_epi16(_mm_shufflelo_epi16(v, 0xFF), 0xFF);
}
#else
using Lanes = v128_t;
inline Lanes Load2(const uint32_t* p) {
  return wasm_u16x8_load8x8(p);
}
inline void Store2(uint32_t* p, Lanes v) {
  wasm_v128_store64_lane(p, wasm_u8x16_narrow_i16x8(v, v), 0);
}
inline Lanes Splat(uint16_t v) {
  return wasm_i16x8_splat(static_cast<int16_t>(v));
}
inline Lanes AlphaLanes() {
  return wasm_i16x8_make(0, 0, 0, 255, 0, 0, 0, 255);
}
inline Lanes Add(Lanes a, Lanes b) {
  return wasm_i16x8_add(a, b);
}
inline Lanes Sub(Lanes a, Lanes b) {
  return wasm_i16x8_sub(a, b);
}
inline Lanes Mul(Lanes a, Lanes b) {
  return wasm_i16x8_mul(a, b);
}
inline Lanes Or(Lanes a, Lanes b) {
  return wasm_v128_or(a, b);
}
inline Lanes Equal(Lanes a, Lanes b) {
  return wasm_i16x8_eq(a, b);
}
inline Lanes Choose(Lanes mask, Lanes yes, Lanes no) {
  return wasm_v128_bitselect(yes, no, mask);
}
inline Lanes ShiftRight8(Lanes a) {
  return wasm_u16x8_shr(a, 8);
}
inline Lanes AlphaOfEach(Lanes v) {
  return wasm_i16x8_shuffle(v, v, 3, 3, 3, 3, 7, 7, 7, 7);
}
#endif

inline Lanes DivideBy255(Lanes x) {
  return ShiftRight8(Add(Add(x, Splat(1)), ShiftRight8(x)));
}
#endif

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

void BlendRowScalar(uint32_t* out, const uint32_t* in, int count, uint32_t alpha) {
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

void CopyBlendRowScalar(uint32_t* out, const uint32_t* in, int count) {
  for (int x = 0; x < count; ++x) {
    const uint32_t s = in[x], a = s >> 24;
    if (a == 0) continue;
    if (a == 255) {
      out[x] = s;
      continue;
    }
    const uint32_t d = out[x], keep = 255 - a;
    const uint32_t rb =
        ((((s & kLanes) * a) >> 8) & kLanes) + ((((d & kLanes) * keep) >> 8) & kLanes);
    const uint32_t g = ((((s >> 8) & 0xFF) * a) >> 8) + ((((d >> 8) & 0xFF) * keep) >> 8);
    const uint32_t alpha = ((a * 255) >> 8) + (((d >> 24) * keep) >> 8);
    out[x] = (alpha << 24) | rb | (g << 8);
  }
}

void FillRowScalar(uint32_t* row, int count, SDL_Color c) {
  const uint32_t keep = 255 - c.a, added = FillAdded(c);
  const uint32_t addRB = added & kLanes, addAG = (added >> 8) & kLanes;
  for (int x = 0; x < count; ++x) {
    uint32_t v = row[x];
    uint32_t rb = DivideBy255InLanes((v & kLanes) * keep);
    uint32_t ag = DivideBy255InLanes(((v >> 8) & kLanes) * keep);
    row[x] = (rb + addRB) | ((ag + addAG) << 8);
  }
}

bool VectorLoops() {
#ifdef DRESSUP_VECTOR_LOOPS
  return true;
#else
  return false;
#endif
}

void BlendRow(uint32_t* out, const uint32_t* in, int count, uint32_t alpha) {
#ifdef DRESSUP_VECTOR_LOOPS
  // The source's alpha lane is worked as a colour of 255, whose product with
  // the alpha over 255 is the alpha itself: every lane is then
  // src * s / 255 + dst * (255 - s) / 255.
  const Lanes opaque = AlphaLanes(), full = Splat(255), mod = Splat(static_cast<uint16_t>(alpha));
  int x = 0;
  for (; x + 2 <= count; x += 2) {
    const Lanes s = Load2(in + x), d = Load2(out + x);
    Lanes sa = AlphaOfEach(s);
    if (alpha != 255) sa = DivideBy255(Mul(sa, mod));
    const Lanes kept = DivideBy255(Mul(d, Sub(full, sa)));
    Store2(out + x, Add(DivideBy255(Mul(Or(s, opaque), sa)), kept));
  }
  BlendRowScalar(out + x, in + x, count - x, alpha);
#else
  BlendRowScalar(out, in, count, alpha);
#endif
}

void CopyBlendRow(uint32_t* out, const uint32_t* in, int count) {
#ifdef DRESSUP_VECTOR_LOOPS
  // Every lane is src * m / 256 + dst * (255 - s) / 256, m being s for the
  // colours and 255 for the alpha; s = 0 keeps dst, s = 255 copies src.
  const Lanes opaqueAlpha = AlphaLanes(), full = Splat(255), none = Splat(0);
  int x = 0;
  for (; x + 2 <= count; x += 2) {
    const Lanes s = Load2(in + x), d = Load2(out + x);
    const Lanes sa = AlphaOfEach(s);
    const Lanes m = Or(sa, opaqueAlpha);
    const Lanes mixed = Add(ShiftRight8(Mul(s, m)), ShiftRight8(Mul(d, Sub(full, sa))));
    Store2(out + x, Choose(Equal(sa, full), s, Choose(Equal(sa, none), d, mixed)));
  }
  CopyBlendRowScalar(out + x, in + x, count - x);
#else
  CopyBlendRowScalar(out, in, count);
#endif
}

void FillRow(uint32_t* row, int count, SDL_Color c) {
#ifdef DRESSUP_VECTOR_LOOPS
  const uint32_t added[2] = {FillAdded(c), FillAdded(c)};
  const Lanes add = Load2(added), keep = Splat(static_cast<uint16_t>(255 - c.a));
  int x = 0;
  for (; x + 2 <= count; x += 2) Store2(row + x, Add(DivideBy255(Mul(Load2(row + x), keep)), add));
  FillRowScalar(row + x, count - x, c);
#else
  FillRowScalar(row, count, c);
#endif
}

}  // namespace engine::platform
