#include "engine/platform/graphics.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <future>
#include <optional>
#include <sstream>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/platform/assets.h"
#include "engine/platform/fonts.h"
#include "engine/platform/texture_cache.h"

namespace engine::platform {
namespace {

constexpr int kMaxRasterSide = 4096;
constexpr float kAligned = 0.01f;  // pixels

Uint8 Channel(float v) {
  return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
SDL_Color ToSdl(Color c) {
  return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
}

float Length(Vec2 a, Vec2 b) {
  return std::hypot(b.x - a.x, b.y - a.y);
}

// The number in an SVG length attribute ("800", "800px"); 0 for anything
// relative ("100%") or absent.
float SvgLength(const std::string& tag, const char* attribute) {
  std::string key = std::string(" ") + attribute + "=";
  size_t at = tag.find(key);
  if (at == std::string::npos) return 0;
  at += key.size();
  if (at >= tag.size() || (tag[at] != '"' && tag[at] != '\'')) return 0;
  size_t end = tag.find(tag[at], at + 1);
  std::string value = tag.substr(at + 1, end - at - 1);
  if (value.find('%') != std::string::npos) return 0;
  return std::strtof(value.c_str(), nullptr);
}

// The size nanosvg gives an SVG: its width and height, else its view box.
Vec2 SvgSize(const std::string& svg) {
  size_t open = svg.find("<svg");
  if (open == std::string::npos) return {};
  size_t close = svg.find('>', open);
  std::string tag = svg.substr(open, close == std::string::npos ? std::string::npos : close - open);
  for (char& ch : tag)
    if (ch == '\n' || ch == '\t' || ch == '\r') ch = ' ';
  Vec2 size{SvgLength(tag, "width"), SvgLength(tag, "height")};
  if (size.x > 0 && size.y > 0) return size;
  size_t vb = tag.find("viewBox=");
  if (vb == std::string::npos || vb + 9 >= tag.size()) return {};
  std::istringstream in(tag.substr(vb + 9));
  float x = 0, y = 0, w = 0, h = 0;
  char comma;
  if (!(in >> x)) return {};
  if (in.peek() == ',') in >> comma;
  in >> y;
  if (in.peek() == ',') in >> comma;
  in >> w;
  if (in.peek() == ',') in >> comma;
  in >> h;
  return w > 0 && h > 0 ? Vec2{w, h} : Vec2{};
}

bool EndsWith(const std::string& s, const char* suffix) {
  size_t n = std::strlen(suffix);
  if (s.size() < n) return false;
  return std::equal(s.end() - n, s.end(), suffix, [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == b;
  });
}

// Raster scales step by an eighth of an octave, so a picture that is scaled a
// little every frame (a pulse, a tween) reuses a few rasters.
float QuantizedScale(float needed) {
  float steps = std::ceil(std::log2(std::max(needed, 1e-4f)) * 8.0f - 1e-3f);
  return std::exp2(steps / 8.0f);
}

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

// A raster in the canvas's own pixel format, so that blits from it take SDL's
// direct paths; takes the surface over.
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

// The colour modulation SDL applies when a tinted texture is drawn, done once.
void Modulate(SDL_Surface* s, SDL_Color c) {
  ForEachPixel(s, [&](Uint32& p) {
    Uint32 r = ((p >> 16) & 0xFF) * c.r / 255, g = ((p >> 8) & 0xFF) * c.g / 255,
           b = (p & 0xFF) * c.b / 255;
    p = (p & 0xFF000000u) | (r << 16) | (g << 8) | b;
  });
}

// The pixels `source` makes, in the canvas's format, and whether every one is
// opaque: the part of a raster's making that needs no renderer, so that it
// can run on another thread.
struct SourcePixels {
  SDL_Surface* surface = nullptr;
  bool opaque = false;
};
SourcePixels MakePixels(const std::function<SDL_Surface*()>& source) {
  SourcePixels made{InCanvasFormat(source())};
  if (made.surface) made.opaque = AllOpaque(made.surface);
  return made;
}

// A cache entry for pixels made from `source` (taken over): its texture,
// size and whether it is opaque. No pixels give an entry without texture (a
// known failure).
TextureCache::Entry Upload(SDL_Renderer* r, SourcePixels made,
                           std::function<SDL_Surface*()> source) {
  TextureCache::Entry e;
  SDL_Surface* s = made.surface;
  if (!s) return e;
  e.width = s->w;
  e.height = s->h;
  e.opaque = made.opaque;
  e.texture = SDL_CreateTextureFromSurface(r, s);
  SDL_FreeSurface(s);
  if (e.texture) SDL_SetTextureScaleMode(e.texture, SDL_ScaleModeLinear);
  e.source = std::move(source);
  return e;
}

TextureCache::Entry MakeEntry(SDL_Renderer* r, std::function<SDL_Surface*()> source) {
  SourcePixels made = MakePixels(source);
  return Upload(r, made, std::move(source));
}

// The pixels of an entry's raster with the tint `c` baked in, kept in memory
// for drawing straight into a software target; made on first use.
std::string TintedKey(const std::string& key, SDL_Color c) {
  char suffix[16];
  std::snprintf(suffix, sizeof suffix, "#%02x%02x%02x", c.r, c.g, c.b);
  return key + suffix;
}

const TextureCache::Entry* TintedCopy(TextureCache& cache, const std::string& key,
                                      const TextureCache::Entry& base, SDL_Color c) {
  std::string tintedKey = TintedKey(key, c);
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

// Sources of the asset pictures, kept for the whole run: an SVG's text and
// natural size are read once (the game's art is a few megabytes of text).
struct SourceInfo {
  bool ok = false;
  bool svg = false;
  std::string bytes;
  Vec2 size;
};

std::unordered_map<std::string, SourceInfo>& Sources() {
  static std::unordered_map<std::string, SourceInfo> sources;
  return sources;
}

const SourceInfo& Source(const std::string& assetPath) {
  auto& sources = Sources();
  if (auto it = sources.find(assetPath); it != sources.end()) return it->second;
  SourceInfo info;
  std::filesystem::path file = AssetPath(assetPath);
  info.svg = EndsWith(assetPath, ".svg");
  if (info.svg) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    info.bytes = text.str();
    info.size = SvgSize(info.bytes);
    if (in && info.size.x <= 0) {  // no usable header: ask the rasteriser
      SDL_RWops* rw = SDL_RWFromConstMem(info.bytes.data(), static_cast<int>(info.bytes.size()));
      SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, 0, 0);
      SDL_RWclose(rw);
      if (s) info.size = {static_cast<float>(s->w), static_cast<float>(s->h)};
      SDL_FreeSurface(s);
    }
    info.ok = static_cast<bool>(in) && info.size.x > 0 && info.size.y > 0;
  } else if (SDL_Surface* s = IMG_Load(file.c_str())) {
    info.ok = true;
    info.size = {static_cast<float>(s->w), static_cast<float>(s->h)};
    SDL_FreeSurface(s);
  }
  if (!info.ok) Log("Cannot read the picture " + file.string());
  return sources.emplace(assetPath, std::move(info)).first->second;
}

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

// x / 255 rounded down, for every x up to 255 * 255, without a division; and
// the same for the two 16-bit lanes of a word (channels 0 and 2 of a pixel,
// each multiplied by at most 255), so that two channels are worked at once.
constexpr Uint32 kLanes = 0x00FF00FFu;
inline Uint32 DivideBy255(Uint32 x) {
  return (x + 1 + (x >> 8)) >> 8;
}
inline Uint32 DivideBy255InLanes(Uint32 x) {
  return ((x + 0x00010001u + ((x >> 8) & kLanes)) >> 8) & kLanes;
}

// The pixels of a raster that a part of the picture covers.
SDL_Rect SourceRect(UvRect uv, int width, int height) {
  SDL_Rect r{static_cast<int>(std::lround(uv.u0 * width)),
             static_cast<int>(std::lround(uv.v0 * height)), 0, 0};
  r.w = static_cast<int>(std::lround(uv.u1 * width)) - r.x;
  r.h = static_cast<int>(std::lround(uv.v1 * height)) - r.y;
  return r;
}

}  // namespace

// Records that a picture is drawn at `size` in `frame`; true unless it was
// drawn in the frame before, and only at other sizes.
bool Graphics::SteadySize(SizeHistory& h, uint64_t frame, std::pair<int, int> size) {
  if (h.frame != frame) {
    h.before = h.frame + 1 == frame ? std::move(h.now) : std::vector<std::pair<int, int>>{};
    h.now.clear();
    h.frame = frame;
  }
  if (std::find(h.now.begin(), h.now.end(), size) == h.now.end()) h.now.push_back(size);
  return h.before.empty() || std::find(h.before.begin(), h.before.end(), size) != h.before.end();
}

struct Graphics::Raster {
  const TextureCache::Entry* entry = nullptr;  // with a texture
  std::string key;
  bool besideFrame = false;  // its tinted copy is made beside the frame too
};

Graphics::Graphics(SDL_Renderer* renderer, SDL_Surface* softwareTarget)
    : renderer_(renderer),
      target_(softwareTarget),
      cache_(std::make_unique<TextureCache>(kCacheBudget)),
      fonts_(std::make_unique<Fonts>()) {}

struct Graphics::PendingRaster {
  std::future<SourcePixels> pixels;
  std::function<SDL_Surface*()> source;
  bool tinted = false;  // a tinted copy, kept as pixels (see TintedCopy)
};

Graphics::~Graphics() {
  for (auto& [key, raster] : pending_) SDL_FreeSurface(raster->pixels.get().surface);
}

void Graphics::TakeFinishedRasters(bool wait) {
  for (auto it = pending_.begin(); it != pending_.end();) {
    std::future<SourcePixels>& pixels = it->second->pixels;
    if (!wait && pixels.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) {
      ++it;
      continue;
    }
    if (it->second->tinted) {
      TextureCache::Entry tinted;
      tinted.surface = pixels.get().surface;
      if (tinted.surface) tinted.width = tinted.surface->w, tinted.height = tinted.surface->h;
      cache_->Insert(it->first, std::move(tinted));
    } else {
      cache_->Insert(it->first, Upload(renderer_, pixels.get(), std::move(it->second->source)));
    }
    it = pending_.erase(it);
  }
}

void Graphics::WaitForRasters() {
  TakeFinishedRasters(true);
}

void Graphics::BeginFrame(Color clear) {
  TakeFinishedRasters(false);
  cache_->NextFrame();
  ++frame_;
  clips_.clear();
  ApplyClip();
  SDL_Color c = ToSdl(clear);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderClear(renderer_);
}

Vec2 Graphics::PictureSize(const std::string& assetPath) {
  const SourceInfo& s = Source(assetPath);
  return s.ok ? s.size : Vec2{};
}

namespace {
// What makes a picture's raster at w x h pixels (an SVG's; other files are
// decoded at their own size). It reads only what stays put (the SVG's text,
// a file name), so that it can run on another thread.
std::function<SDL_Surface*()> RasterSource(const std::string& assetPath, const SourceInfo& src,
                                           int w, int h) {
  if (!src.svg) return [file = AssetPath(assetPath)] { return IMG_Load(file.c_str()); };
  return [bytes = &src.bytes, w, h] {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
    return s;
  };
}
}  // namespace

void Graphics::StartRaster(const std::string& key, std::function<SDL_Surface*()> source,
                           const SDL_Color* tint) {
#ifdef __EMSCRIPTEN__
  constexpr auto kWhen = std::launch::deferred;  // no threads: made at the next frame
#else
  constexpr auto kWhen = std::launch::async;
#endif
  std::optional<SDL_Color> bake;
  if (tint) bake = *tint;
  auto pixels = std::async(kWhen, [source, bake] {
    SourcePixels made = MakePixels(source);
    if (made.surface && bake) Modulate(made.surface, *bake);
    return made;
  });
  pending_.emplace(key, std::make_unique<PendingRaster>(
                            PendingRaster{std::move(pixels), std::move(source), tint != nullptr}));
}

Graphics::Raster Graphics::FileRaster(const std::string& assetPath, float drawnWidth,
                                      float drawnHeight, int exactWidth, int exactHeight,
                                      bool besideFrame) {
  const SourceInfo& src = Source(assetPath);
  if (!src.ok) return {};
  std::string key;
  int w = 0, h = 0;
  if (!src.svg) {
    key = "file:" + assetPath;
  } else {
    // The exact size, unless the picture was drawn at other sizes in the
    // frame before: a size that changes every frame (a pulse, a tween) would
    // rasterise every frame.
    bool exact = false;
    if (exactWidth > 0 && exactHeight > 0 && exactWidth <= kMaxRasterSide &&
        exactHeight <= kMaxRasterSide) {
      key =
          "svg:" + std::to_string(exactWidth) + "x" + std::to_string(exactHeight) + ":" + assetPath;
      exact = SteadySize(sizesAsked_[assetPath], frame_, {exactWidth, exactHeight});
    }
    if (exact) {
      w = exactWidth;
      h = exactHeight;
    } else {
      float scale = QuantizedScale(std::max(drawnWidth / src.size.x, drawnHeight / src.size.y));
      scale = std::min(scale, kMaxRasterSide / std::max(src.size.x, src.size.y));
      w = std::max(1, static_cast<int>(std::ceil(src.size.x * scale - 1e-3f)));
      h = std::max(1, static_cast<int>(std::ceil(src.size.y * scale - 1e-3f)));
      key = "svg:" + std::to_string(w) + "x" + std::to_string(h) + ":" + assetPath;
    }
  }
  const TextureCache::Entry* e = cache_->Find(key);
  if (!e && besideFrame) {
    if (!pending_.count(key)) StartRaster(key, RasterSource(assetPath, src, w, h));
    // Until it is made, the picture's last raster at another size, scaled (a
    // breathing picture), or nothing.
    auto last = lastDrawn_.find(assetPath);
    e = last != lastDrawn_.end() ? cache_->Find(last->second) : nullptr;
    if (!e || !e->texture) return {};
    return {e, last->second, true};
  }
  if (!e) e = &cache_->Insert(key, MakeEntry(renderer_, RasterSource(assetPath, src, w, h)));
  if (besideFrame && e->texture) lastDrawn_[assetPath] = key;
  if (!e->texture) return {};
  return {e, std::move(key), besideFrame};
}

namespace {
// The pixel rectangle a box on the canvas covers, its edges on whole pixels,
// so that a raster of that size is copied one to one.
SDL_FRect SnappedBounds(const SDL_FRect& r) {
  float x0 = std::round(r.x), y0 = std::round(r.y);
  float x1 = std::round(r.x + r.w), y1 = std::round(r.y + r.h);
  return {x0, y0, x1 - x0, y1 - y0};
}
}  // namespace

void Graphics::DrawPicture(const std::string& assetPath, const Quad& quad, UvRect uv, Color tint) {
  if (assetPath.empty() || tint.a <= 0) return;
  Raster raster = PictureRaster(assetPath, quad, uv, false);
  if (raster.entry) DrawRaster(raster, quad, uv, tint);
}

Graphics::Raster Graphics::PictureRaster(const std::string& assetPath, const Quad& quad, UvRect uv,
                                         bool besideFrame) {
  float du = std::max(uv.u1 - uv.u0, 1e-4f), dv = std::max(uv.v1 - uv.v0, 1e-4f);
  float w = Length(quad.p[0], quad.p[1]) / du, h = Length(quad.p[0], quad.p[3]) / dv;
  int exactWidth = 0, exactHeight = 0;
  PixelQuad q(quad);
  bool whole = uv.u0 == 0 && uv.v0 == 0 && uv.u1 == 1 && uv.v1 == 1;
  if (whole && q.AxisAligned()) {
    SDL_FRect r = SnappedBounds(q.Bounds());
    exactWidth = static_cast<int>(r.w);
    exactHeight = static_cast<int>(r.h);
  }
  return FileRaster(assetPath, w, h, exactWidth, exactHeight, besideFrame);
}

void Graphics::DrawPictureWhenReady(const std::string& assetPath, const Quad& quad, UvRect uv,
                                    Color tint, Color meanwhile) {
  if (assetPath.empty() || tint.a <= 0) return;
  Raster raster = PictureRaster(assetPath, quad, uv, rastersBesideFrame_);
  if (raster.entry) {
    DrawRaster(raster, quad, uv, tint);
  } else {
    meanwhile.a *= tint.a;
    FillQuad(quad, meanwhile);
  }
}

void Graphics::DrawPicture(const std::shared_ptr<const Picture>& picture, const Quad& quad,
                           UvRect uv, Color tint) {
  if (!picture || picture->empty() || tint.a <= 0) return;
  char key[48];
  std::snprintf(key, sizeof key, "picture:%p", static_cast<const void*>(picture.get()));
  const TextureCache::Entry* e = cache_->Find(key);
  if (!e) {
    const Picture* p = picture.get();  // kept alive by the entry
    TextureCache::Entry entry = MakeEntry(renderer_, [p] {
      Uint32 format = p->channels == 4 ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24;
      SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(p->pixels.data()),
                                                             p->width, p->height, p->channels * 8,
                                                             p->width * p->channels, format);
      SDL_Surface* copy =
          view ? SDL_ConvertSurfaceFormat(view, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
      SDL_FreeSurface(view);
      return copy;
    });
    entry.keepAlive = picture;  // the key is its address: keep it from being reused
    e = &cache_->Insert(key, std::move(entry));
  }
  if (e->texture) DrawRaster({e, key}, quad, uv, tint);
}

bool Graphics::ClippedAway() const {
  return !clips_.empty() &&
         (clips_.back().x1 <= clips_.back().x0 || clips_.back().y1 <= clips_.back().y0);
}

void Graphics::DrawRaster(const Raster& raster, const Quad& quad, UvRect uv, Color tint) {
  if (ClippedAway()) return;
  const TextureCache::Entry* e = raster.entry;
  SDL_Color c = ToSdl(tint);
  PixelQuad q(quad);
  if (fastPaths_ && target_ && (c.r != 255 || c.g != 255 || c.b != 255) && e->source &&
      q.AxisAligned()) {
    if (raster.besideFrame && !cache_->Find(TintedKey(raster.key, c))) {
      // Nothing until its tinted copy is made too.
      const std::string tintedKey = TintedKey(raster.key, c);
      if (!pending_.count(tintedKey)) StartRaster(tintedKey, e->source, &c);
      return;
    }
    if (const auto* baked = TintedCopy(*cache_, raster.key, *e, c))
      if (BlitIntoTarget(*baked->surface, q.Bounds(), q.Flipped(), uv, c.a)) return;
  }
  SDL_Texture* texture = e->texture;
  bool copy = fastPaths_ && e->opaque && c.a == 255;
  SDL_SetTextureBlendMode(texture, copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  const SDL_FPoint* p = q.p;
  if (q.AxisAligned()) {
    SDL_Rect src = SourceRect(uv, e->width, e->height);
    if (src.w <= 0 || src.h <= 0) return;
    SDL_FRect dst = SnappedBounds(q.Bounds());
    if (dst.w <= 0 || dst.h <= 0) return;
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    SDL_RenderCopyExF(renderer_, texture, &src, &dst, 0, nullptr, q.Flipped());
    return;
  }
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  const SDL_FPoint uvs[4] = {{uv.u0, uv.v1}, {uv.u1, uv.v1}, {uv.u1, uv.v0}, {uv.u0, uv.v0}};
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i) v[i] = {p[i], c, uvs[i]};
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, texture, v, 4, indices, 6);
}

// SDL's blit of a texture with blending, for an unscaled and unflipped draw,
// pixel for pixel: the source alpha s (times the alpha modulation), the
// source colour premultiplied by it, and each destination channel d becomes
// src + d * (255 - s) / 255, the divisions rounded down.
bool Graphics::BlitIntoTarget(const SDL_Surface& pixels, const SDL_FRect& box, int flip, UvRect uv,
                              Uint8 alpha) {
  if (flip || !target_ || target_->format->format != SDL_PIXELFORMAT_ARGB8888) return false;
  SDL_Rect src = SourceRect(uv, pixels.w, pixels.h);
  SDL_FRect dst = SnappedBounds(box);
  if (src.w <= 0 || src.h <= 0) return true;
  if (static_cast<int>(dst.w) != src.w || static_cast<int>(dst.h) != src.h) return false;
  int x0 = static_cast<int>(dst.x), y0 = static_cast<int>(dst.y);
  int x1 = x0 + src.w, y1 = y0 + src.h;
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
  const Uint32 mod = alpha;
  for (int y = cy0; y < cy1; ++y) {
    auto* out =
        reinterpret_cast<Uint32*>(static_cast<Uint8*>(target_->pixels) + y * target_->pitch);
    auto* in = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pixels.pixels) +
                                               (src.y + y - y0) * pixels.pitch) +
               (src.x - x0);
    for (int x = cx0; x < cx1; ++x) {
      Uint32 s = in[x];
      Uint32 sa = s >> 24;
      if (mod != 255) sa = DivideBy255(sa * mod);
      if (sa == 0) continue;
      Uint32 d = out[x], keep = 255 - sa;
      Uint32 rb = DivideBy255InLanes((s & kLanes) * sa) + DivideBy255InLanes((d & kLanes) * keep);
      Uint32 ag = ((sa << 16) | DivideBy255(((s >> 8) & 0xFF) * sa)) +
                  DivideBy255InLanes(((d >> 8) & kLanes) * keep);
      out[x] = rb | (ag << 8);
    }
  }
  SDL_UnlockSurface(target_);
  return true;
}

void Graphics::FillQuad(const Quad& quad, Color color) {
  if (color.a <= 0 || ClippedAway()) return;
  PixelQuad q(quad);
  SDL_Color c = ToSdl(color);
  if (q.AxisAligned()) {
    SDL_FRect r = SnappedBounds(q.Bounds());
    if (c.a < 255 && BlendIntoTarget(r, color)) return;
    bool copy = fastPaths_ && c.a == 255;
    SDL_SetRenderDrawBlendMode(renderer_, copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(renderer_, &r);
    return;
  }
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i) v[i] = {q.p[i], c, {0, 0}};
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, nullptr, v, 4, indices, 6);
}

// SDL's blended fill, pixel for pixel: each channel d becomes
// d * (255 - a) / 255 + c * a / 255 (alpha: + a), the divisions rounded down.
bool Graphics::BlendIntoTarget(const SDL_FRect& box, Color color) {
  if (!fastPaths_ || !target_ || target_->format->format != SDL_PIXELFORMAT_ARGB8888) return false;
  int x0 = std::max(0, static_cast<int>(box.x)), y0 = std::max(0, static_cast<int>(box.y));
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
  const Uint32 a = c.a, keep = 255 - a;
  const Uint32 addRB = ((c.r * a / 255) << 16) | (c.b * a / 255);
  const Uint32 addAG = (a << 16) | (c.g * a / 255);
  if (SDL_LockSurface(target_) != 0) return false;
  for (int y = y0; y < y1; ++y) {
    auto* row =
        reinterpret_cast<Uint32*>(static_cast<Uint8*>(target_->pixels) + y * target_->pitch);
    for (int x = x0; x < x1; ++x) {
      Uint32 v = row[x];
      Uint32 rb = DivideBy255InLanes((v & kLanes) * keep);
      Uint32 ag = DivideBy255InLanes(((v >> 8) & kLanes) * keep);
      row[x] = (rb + addRB) | ((ag + addAG) << 8);
    }
  }
  SDL_UnlockSurface(target_);
  return true;
}

std::string ShortenedForDrawing(const std::string& utf8) {
  size_t characters = 0;
  for (size_t i = 0; i < utf8.size(); ++i) {
    if ((static_cast<unsigned char>(utf8[i]) & 0xC0) == 0x80) continue;  // inside a character
    if (++characters > kMaxDrawnCharacters) return utf8.substr(0, i) + "\u2026";
  }
  return utf8;
}

TextBlock Graphics::Text(const std::string& text, int pixelSize, bool bold, int wrapWidth,
                         TextAlign align) {
  if (text.empty() || pixelSize <= 0) return {};
  const std::string utf8 = ShortenedForDrawing(text);
  pixelSize = std::min(pixelSize, 512);
  std::string key = "text:" + std::to_string(pixelSize) + (bold ? "b" : "r") +
                    std::to_string(wrapWidth) + "a" + std::to_string(static_cast<int>(align)) +
                    ":" + utf8;
  const TextureCache::Entry* e = cache_->Find(key);
  if (!e) {
    TTF_Font* font = fonts_->Get(pixelSize, bold);
    int wrapped = align == TextAlign::Left     ? TTF_WRAPPED_ALIGN_LEFT
                  : align == TextAlign::Center ? TTF_WRAPPED_ALIGN_CENTER
                                               : TTF_WRAPPED_ALIGN_RIGHT;
    e = &cache_->Insert(
        key, MakeEntry(renderer_, [font, wrapped, utf8, wrapWidth]() -> SDL_Surface* {
          if (!font) return nullptr;
          TTF_SetFontWrappedAlign(font, wrapped);
          return TTF_RenderUTF8_Blended_Wrapped(font, utf8.c_str(), SDL_Color{255, 255, 255, 255},
                                                static_cast<Uint32>(std::max(wrapWidth, 0)));
        }));
  }
  return e->texture ? TextBlock{e->texture, e->width, e->height, key} : TextBlock{};
}

void Graphics::DrawText(const TextBlock& block, const Quad& quad, Color tint) {
  if (!block.texture || tint.a <= 0) return;
  const TextureCache::Entry* e = cache_->Find(block.key);
  if (e && e->texture == block.texture) DrawRaster({e, block.key}, quad, {}, tint);
}

void Graphics::PushClip(float left, float bottom, float right, float top) {
  Clip c{static_cast<int>(std::floor(CanvasToPixelX(left))),
         static_cast<int>(std::floor(CanvasToPixelY(top))),
         static_cast<int>(std::ceil(CanvasToPixelX(right))),
         static_cast<int>(std::ceil(CanvasToPixelY(bottom)))};
  if (!clips_.empty()) {
    const Clip& o = clips_.back();
    c = {std::max(c.x0, o.x0), std::max(c.y0, o.y0), std::min(c.x1, o.x1), std::min(c.y1, o.y1)};
  }
  clips_.push_back(c);
  ApplyClip();
}

void Graphics::PopClip() {
  if (!clips_.empty()) clips_.pop_back();
  ApplyClip();
}

void Graphics::ApplyClip() {
  if (clips_.empty()) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  const Clip& c = clips_.back();
  SDL_Rect r{c.x0, c.y0, std::max(0, c.x1 - c.x0), std::max(0, c.y1 - c.y0)};
  SDL_RenderSetClipRect(renderer_, &r);
}

void Graphics::SetCacheBudget(size_t bytes) {
  cache_->SetBudget(bytes);
}
size_t Graphics::cacheBytes() const {
  return cache_->bytes();
}
size_t Graphics::cacheEntries() const {
  return cache_->size();
}

}  // namespace engine::platform
