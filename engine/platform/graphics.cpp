// The draw calls: a frame's start, pictures, fills and clips.
#include "engine/platform/graphics.h"

#include <SDL.h>

#include <cstdio>

#include "engine/core/log.h"
#include "engine/platform/fonts.h"
#include "engine/platform/graphics_internal.h"

namespace engine::platform {

// The target is null when the renderer does not draw into memory; each path that writes pixels
// directly is behind that test, and everything else goes through SDL.
Graphics::Graphics(SDL_Renderer* renderer, SDL_Surface* softwareTarget)
    : renderer_(renderer),
      target_(softwareTarget),
      workers_(std::make_unique<WorkerPool>(WorkerPool::DefaultThreads())),
      cache_(std::make_unique<TextureCache>(kCacheBudget)),
      fonts_(std::make_unique<Fonts>()) {}

Graphics::~Graphics() {
  workers_.reset();  // the rasters being made are finished, those not started dropped
  for (auto& [key, raster] : pending_) SDL_FreeSurface(raster->pixels->surface);
  // Still null if no layer was ever kept, which SDL_FreeSurface ignores.
  SDL_FreeSurface(layer_);
}

void Graphics::BeginFrame(Color clear, bool again) {
  cache_->NextFrame();  // what the last frame drew may make room for the rasters taken in
  TakeFinishedRasters();
  again_ = again;
  madeInFrame_ = 0;
  commands_.clear();
  // The clear colour is not among the recorded calls, so a frame that differs in it alone has to
  // mark the canvas as out of date itself.
  if (!(clear == clear_)) dirty_ = true;
  clear_ = clear;
}

void Graphics::RenderPicture(const std::string& assetPath, const Quad& quad, UvRect uv, Color tint,
                             Color placeholder) {
  if (!clips_.empty()) {
    // Outside its clip box (a list's rows out of view) a picture is not
    // drawn; near it, it is made ahead of the scroll that shows it.
    const Clip& c = clips_.back();
    // Turned into pixels with y down, the units the clip stack is kept in.
    const SDL_FRect b = PixelQuad(quad).Bounds();
    // With a clip 400 pixels high, a row starting 100 below its lower edge is near (100 <= 200),
    // and one starting 250 below it is far. A row that only touches the edge has a gap of 0 and
    // counts as near, not inside.
    switch (NearnessToClip({b.x, b.y, b.x + b.w, b.y + b.h},
                           {float(c.x0), float(c.y0), float(c.x1), float(c.y1)})) {
      case ClipNearness::Far:
        return;
      case ClipNearness::Near:
        // With rasters made in the frame instead, preparing one here would hold up the frame for a
        // picture it does not show.
        if (rastersBesideFrame_) PrepareRaster(assetPath, quad, uv, tint);
        return;
      case ClipNearness::Inside:
        break;
    }
  }
  Raster raster = PictureRaster(assetPath, quad, uv, rastersBesideFrame_);
  if (raster.entry) {
    DrawRaster(raster, quad, uv, tint);
  } else {
    placeholder.a *= tint.a;
    RenderFill(quad, placeholder);
  }
}

void Graphics::PrepareRaster(const std::string& assetPath, const Quad& quad, UvRect uv,
                             Color tint) {
  const SDL_Color c = ToSdl(tint);
  // The tinted copy the fast path will draw, where it draws one.
  if (fastPaths_ && target_ && (c.r != 255 || c.g != 255 || c.b != 255) &&
      PixelQuad(quad).AxisAligned())
    prepareTint_ = tint;
  // The caller may already have preparing switched on, so the old value is put back rather than
  // false. The tint is dropped afterwards so that it cannot reach the next picture prepared.
  const bool wasPreparing = preparing_;
  preparing_ = true;
  PictureRaster(assetPath, quad, uv, true);
  preparing_ = wasPreparing;
  prepareTint_.reset();
}

void Graphics::RenderMemoryPicture(const std::shared_ptr<const Picture>& picture, const Quad& quad,
                                   UvRect uv, Color tint) {
  char key[48];
  std::snprintf(key, sizeof key, "picture:%p", static_cast<const void*>(picture.get()));
  const TextureCache::Entry* e = cache_->Find(key);
  if (!e) {
    const Picture* p = picture.get();  // kept alive by the entry
    TextureCache::Entry entry = MakeEntry(
        renderer_,
        [p] {
          Uint32 format = p->channels == 4 ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24;
          // The view borrows the picture's pixels, whose rows are packed without padding (100 RGB
          // pixels take 300 bytes). The conversion makes a surface that owns its pixels, so the
          // view can be freed at once.
          SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(
              const_cast<uint8_t*>(p->pixels.data()), p->width, p->height, p->channels * 8,
              p->width * p->channels, format);
          SDL_Surface* copy =
              view ? SDL_ConvertSurfaceFormat(view, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
          SDL_FreeSurface(view);
          return copy;
        },
        target_ != nullptr);
    entry.keepAlive = picture;  // the key is its address: keep it from being reused
    // Stored even if no texture came of it, so a picture that failed is not tried again while its
    // entry stays; the check below then draws nothing.
    e = &cache_->Insert(key, std::move(entry));
    ++madeInFrame_;
  }
  if (e->texture) DrawRaster({e, key}, quad, uv, tint);
}

bool Graphics::ClippedAway() const {
  return !clips_.empty() &&
         (clips_.back().x1 <= clips_.back().x0 || clips_.back().y1 <= clips_.back().y0);
}

// Tries the quickest way first: a copy with the tint baked in, then the untinted texels blended
// straight into the target, then SDL. A blit that returns false has not done the draw, so control
// falls through to the next way.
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
      // The copy may already be queued, perhaps from being prepared; it is then moved forward
      // rather than started twice.
      if (auto it = pending_.find(tintedKey); it != pending_.end()) {
        workers_->Hurry(it->second->task);
        it->second->shown = true;
      } else {
        StartRaster(tintedKey, e->source, &c);
      }
      ++standIns_;
      return;
    }
    // Counted before the call below, which makes the missing copy and would hide that this frame
    // waited for it.
    if (!cache_->Find(TintedKey(raster.key, c))) ++madeInFrame_;
    if (const auto* baked = TintedCopy(*cache_, raster.key, *e, c)) {
      const SDL_Surface& s = *baked->surface;
      PixelsView pixels{static_cast<const Uint32*>(s.pixels), s.w, s.h, s.pitch, false, true};
      if (BlitIntoTarget(pixels, q.Bounds(), q.Flipped(), uv, c.a)) return;
    }
  }
  // Untinted on a software target: copied or blended by our own loops,
  // straight from the texture's pixels.
  void* texels = nullptr;
  int pitch = 0;
  if (fastPaths_ && target_ && c.r == 255 && c.g == 255 && c.b == 255 && q.AxisAligned() &&
      SDL_LockTexture(e->texture, nullptr, &texels, &pitch) == 0) {
    PixelsView pixels{static_cast<const Uint32*>(texels), e->width, e->height, pitch, e->opaque};
    const bool blitted = BlitIntoTarget(pixels, q.Bounds(), q.Flipped(), uv, c.a);
    // Unlocked before the result is looked at, because the SDL path below draws from this same
    // texture.
    SDL_UnlockTexture(e->texture);
    if (blitted) return;
  }
  SDL_Texture* texture = e->texture;
  // With every pixel opaque and alpha 255, blending would give the source pixels anyway, so a
  // plain copy is enough.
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
  // Here the tint travels in the vertex colours, so the modulation an earlier axis-aligned draw
  // left on the shared texture is set back to neutral.
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  // The corners start at the bottom left while v runs down from the top, so the first two take v1.
  const SDL_FPoint uvs[4] = {{uv.u0, uv.v1}, {uv.u1, uv.v1}, {uv.u1, uv.v0}, {uv.u0, uv.v0}};
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i) v[i] = {p[i], c, uvs[i]};
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, texture, v, 4, indices, 6);
}

void Graphics::RenderFill(const Quad& quad, Color color) {
  if (color.a <= 0 || ClippedAway()) return;
  PixelQuad q(quad);
  SDL_Color c = ToSdl(color);
  if (q.AxisAligned()) {
    SDL_FRect r = SnappedBounds(q.Bounds());
    // Opaque fills skip this, as they need no blending; when it returns false, SDL blends the
    // fill.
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

// The top edge becomes y0 because pixels run downwards. Edges round outwards so that partly
// covered pixels stay in: -100.5 to 100.5 across becomes 439.5 to 640.5, kept as 439 to 641.
void Graphics::RenderPushClip(float left, float bottom, float right, float top) {
  PushPixelClip({static_cast<int>(std::floor(CanvasToPixelX(left))),
                 static_cast<int>(std::floor(CanvasToPixelY(top))),
                 static_cast<int>(std::ceil(CanvasToPixelX(right))),
                 static_cast<int>(std::ceil(CanvasToPixelY(bottom)))});
}

void Graphics::PushPixelClip(Clip c) {
  if (!clips_.empty()) {
    const Clip& o = clips_.back();
    // Each entry is already cut to those below it, so the last one alone is the clip in force and
    // popping restores the outer box. Boxes that do not meet come out inverted: x 0 to 100 with
    // 200 to 300 gives x0 = 200, x1 = 100, which ClippedAway takes as empty.
    c = {std::max(c.x0, o.x0), std::max(c.y0, o.y0), std::min(c.x1, o.x1), std::min(c.y1, o.y1)};
  }
  clips_.push_back(c);
  ApplyClip();
}

void Graphics::RenderPopClip() {
  if (!clips_.empty()) clips_.pop_back();
  ApplyClip();
}

void Graphics::ApplyClip() {
  if (clips_.empty()) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  const Clip& c = clips_.back();
  // An inverted box would give a negative size, so it is held at 0.
  SDL_Rect r{c.x0, c.y0, std::max(0, c.x1 - c.x0), std::max(0, c.y1 - c.y0)};
  SDL_RenderSetClipRect(renderer_, &r);
}

void Graphics::FirstFrameDrawn() {
  cache_->ReleaseHeld();
  // Said once a screen, for the one before it: pictures made ahead and
  // evicted undrawn were made for nothing.
  if (const int dropped = cache_->droppedUndrawn(); dropped > droppedLogged_) {
    Log("Textures: " + std::to_string(dropped - droppedLogged_) +
        " pictures made ahead were dropped before they were drawn (the cache over its budget)");
    droppedLogged_ = dropped;
  }
}
int Graphics::droppedUndrawn() const {
  return cache_->droppedUndrawn();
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
