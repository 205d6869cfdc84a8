#include "engine/platform/graphics.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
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

SDL_Texture* TextureFromSurface(SDL_Renderer* r, SDL_Surface* surface) {
  if (!surface) return nullptr;
  SDL_Texture* t = SDL_CreateTextureFromSurface(r, surface);
  SDL_FreeSurface(surface);
  if (t) {
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  }
  return t;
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
  SDL_FRect Bounds() const {
    return {std::min(p[0].x, p[1].x), std::min(p[0].y, p[3].y), std::fabs(p[1].x - p[0].x),
            std::fabs(p[0].y - p[3].y)};
  }
};

}  // namespace

Graphics::Graphics(SDL_Renderer* renderer)
    : renderer_(renderer),
      cache_(std::make_unique<TextureCache>(kCacheBudget)),
      fonts_(std::make_unique<Fonts>()) {}

Graphics::~Graphics() = default;

void Graphics::BeginFrame(Color clear) {
  cache_->NextFrame();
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

SDL_Texture* Graphics::FileTexture(const std::string& assetPath, float drawnWidth,
                                   float drawnHeight) {
  const SourceInfo& src = Source(assetPath);
  if (!src.ok) return nullptr;
  if (!src.svg) {
    std::string key = "file:" + assetPath;
    if (const auto* e = cache_->Find(key)) return e->texture;
    TextureCache::Entry entry;
    entry.texture = TextureFromSurface(renderer_, IMG_Load(AssetPath(assetPath).c_str()));
    entry.width = static_cast<int>(src.size.x);
    entry.height = static_cast<int>(src.size.y);
    return cache_->Insert(key, std::move(entry)).texture;
  }
  float scale = QuantizedScale(std::max(drawnWidth / src.size.x, drawnHeight / src.size.y));
  scale = std::min(scale, kMaxRasterSide / std::max(src.size.x, src.size.y));
  int w = std::max(1, static_cast<int>(std::ceil(src.size.x * scale - 1e-3f)));
  int h = std::max(1, static_cast<int>(std::ceil(src.size.y * scale - 1e-3f)));
  std::string key = "svg:" + std::to_string(w) + "x" + std::to_string(h) + ":" + assetPath;
  if (const auto* e = cache_->Find(key)) return e->texture;
  SDL_RWops* rw = SDL_RWFromConstMem(src.bytes.data(), static_cast<int>(src.bytes.size()));
  TextureCache::Entry entry;
  entry.texture = TextureFromSurface(renderer_, IMG_LoadSizedSVG_RW(rw, w, h));
  SDL_RWclose(rw);
  if (entry.texture) SDL_QueryTexture(entry.texture, nullptr, nullptr, &entry.width, &entry.height);
  return cache_->Insert(key, std::move(entry)).texture;
}

void Graphics::DrawPicture(const std::string& assetPath, const Quad& quad, UvRect uv, Color tint) {
  if (assetPath.empty() || tint.a <= 0) return;
  float du = std::max(uv.u1 - uv.u0, 1e-4f), dv = std::max(uv.v1 - uv.v0, 1e-4f);
  float w = Length(quad.p[0], quad.p[1]) / du, h = Length(quad.p[0], quad.p[3]) / dv;
  if (SDL_Texture* t = FileTexture(assetPath, w, h)) DrawTexture(t, quad, uv, tint);
}

void Graphics::DrawPicture(const std::shared_ptr<const Picture>& picture, const Quad& quad,
                           UvRect uv, Color tint) {
  if (!picture || picture->empty() || tint.a <= 0) return;
  char key[48];
  std::snprintf(key, sizeof key, "picture:%p", static_cast<const void*>(picture.get()));
  const TextureCache::Entry* e = cache_->Find(key);
  if (!e) {
    TextureCache::Entry entry;
    Uint32 format = picture->channels == 4 ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(picture->pixels.data()), picture->width, picture->height,
        picture->channels * 8, picture->width * picture->channels, format);
    entry.texture = TextureFromSurface(renderer_, s);
    entry.width = picture->width;
    entry.height = picture->height;
    entry.keepAlive = picture;  // the key is its address: keep it from being reused
    e = &cache_->Insert(key, std::move(entry));
  }
  if (e->texture) DrawTexture(e->texture, quad, uv, tint);
}

bool Graphics::ClippedAway() const {
  return !clips_.empty() &&
         (clips_.back().x1 <= clips_.back().x0 || clips_.back().y1 <= clips_.back().y0);
}

void Graphics::DrawTexture(SDL_Texture* texture, const Quad& quad, UvRect uv, Color tint) {
  if (ClippedAway()) return;
  PixelQuad q(quad);
  const SDL_FPoint* p = q.p;
  SDL_Color c = ToSdl(tint);
  if (q.AxisAligned()) {
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    SDL_Rect src{static_cast<int>(std::lround(uv.u0 * tw)),
                 static_cast<int>(std::lround(uv.v0 * th)), 0, 0};
    src.w = static_cast<int>(std::lround(uv.u1 * tw)) - src.x;
    src.h = static_cast<int>(std::lround(uv.v1 * th)) - src.y;
    if (src.w <= 0 || src.h <= 0) return;
    SDL_FRect dst = q.Bounds();
    int flip =
        (p[1].x < p[0].x ? SDL_FLIP_HORIZONTAL : 0) | (p[3].y > p[0].y ? SDL_FLIP_VERTICAL : 0);
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    SDL_RenderCopyExF(renderer_, texture, &src, &dst, 0, nullptr,
                      static_cast<SDL_RendererFlip>(flip));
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

void Graphics::FillQuad(const Quad& quad, Color color) {
  if (color.a <= 0 || ClippedAway()) return;
  PixelQuad q(quad);
  SDL_Color c = ToSdl(color);
  if (q.AxisAligned()) {
    SDL_FRect r = q.Bounds();
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(renderer_, &r);
    return;
  }
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i) v[i] = {q.p[i], c, {0, 0}};
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, nullptr, v, 4, indices, 6);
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
    TextureCache::Entry entry;
    if (TTF_Font* font = fonts_->Get(pixelSize, bold)) {
      TTF_SetFontWrappedAlign(font, align == TextAlign::Left     ? TTF_WRAPPED_ALIGN_LEFT
                                    : align == TextAlign::Center ? TTF_WRAPPED_ALIGN_CENTER
                                                                 : TTF_WRAPPED_ALIGN_RIGHT);
      SDL_Surface* s =
          TTF_RenderUTF8_Blended_Wrapped(font, utf8.c_str(), SDL_Color{255, 255, 255, 255},
                                         static_cast<Uint32>(std::max(wrapWidth, 0)));
      if (s) {
        entry.width = s->w;
        entry.height = s->h;
      }
      entry.texture = TextureFromSurface(renderer_, s);
    }
    e = &cache_->Insert(key, std::move(entry));
  }
  return e->texture ? TextBlock{e->texture, e->width, e->height} : TextBlock{};
}

void Graphics::DrawText(const TextBlock& block, const Quad& quad, Color tint) {
  if (block.texture && tint.a > 0) DrawTexture(block.texture, quad, {}, tint);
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
