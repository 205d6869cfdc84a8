// The rasters pictures are drawn from: which size a picture is rasterised at,
// its cache key, and whether it is made now or beside the frame.
#include <SDL.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <optional>
#include <utility>

#include "engine/platform/graphics_internal.h"
#include "engine/platform/picture_sources.h"
#include "engine/platform/pixel_loops.h"
#include "engine/platform/raster_bands.h"

namespace engine::platform {
namespace {

constexpr int kMaxRasterSide = 4096;

float Length(Vec2 a, Vec2 b) {
  return std::hypot(b.x - a.x, b.y - a.y);
}

// Raster scales step by an eighth of an octave, so a picture that is scaled a
// little every frame (a pulse, a tween) reuses a few rasters.
float QuantizedScale(float needed) {
  float steps = std::ceil(std::log2(std::max(needed, 1e-4f)) * 8.0f - 1e-3f);
  return std::exp2(steps / 8.0f);
}

SourcePixels MakePixels(const std::function<SDL_Surface*()>& source) {
  SourcePixels made{InCanvasFormat(source())};
  if (made.surface) made.opaque = AllOpaque(made.surface);
  return made;
}

// A cache entry for pixels made from `source` (taken over). A readable
// texture (a software renderer's streaming one) can be locked to read its
// pixels, for blits by our own loops.
TextureCache::Entry Upload(SDL_Renderer* r, SourcePixels made, std::function<SDL_Surface*()> source,
                           bool readable) {
  TextureCache::Entry e;
  SDL_Surface* s = made.surface;
  if (!s) return e;
  e.width = s->w;
  e.height = s->h;
  e.opaque = made.opaque;
  if (readable) {
    e.texture =
        SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, s->w, s->h);
    if (e.texture && SDL_UpdateTexture(e.texture, nullptr, s->pixels, s->pitch) != 0) {
      SDL_DestroyTexture(e.texture);
      e.texture = nullptr;
    }
  }
  if (!e.texture) e.texture = SDL_CreateTextureFromSurface(r, s);
  SDL_FreeSurface(s);
  if (e.texture) SDL_SetTextureScaleMode(e.texture, SDL_ScaleModeLinear);
  e.source = std::move(source);
  return e;
}

}  // namespace

TextureCache::Entry MakeEntry(SDL_Renderer* r, std::function<SDL_Surface*()> source,
                              bool readable) {
  SourcePixels made = MakePixels(source);
  return Upload(r, made, std::move(source), readable);
}

// Records that a picture is drawn at `size` in `frame`, and says whether it
// is drawn from a raster of that exact size: yes when it first shows, and
// when it has been drawn at its sizes, this one among them, for the last
// kHeldFrames frames. A picture whose size changes (a tween, a breathing
// logo holding each size for a frame or two) is drawn from rasters of
// stepped sizes: one raster for each size it passes would be made beside the
// frame and thrown away. `passing`: the next frame may find it at rest.
Graphics::SizeKind Graphics::SteadySize(SizeHistory& h, uint64_t frame, std::pair<int, int> size) {
  if (h.frame != frame) {
    if (h.frame + 1 == frame) {
      h.older = std::move(h.before);
      h.before = std::move(h.now);
      std::sort(h.before.begin(), h.before.end());
    } else {
      h.older.clear();
      h.before.clear();
    }
    h.now.clear();
    h.frame = frame;
  }
  if (std::find(h.now.begin(), h.now.end(), size) == h.now.end()) h.now.push_back(size);
  // A size held two frames running is at rest, whatever the picture's other
  // copies do (a popup's doll growing over a list of still ones); a picture
  // that has just shown counts as held, so that it stays sharp.
  if (h.before.empty()) return SizeKind::exact;
  if (!std::binary_search(h.before.begin(), h.before.end(), size)) return SizeKind::passing;
  if (h.older.empty() || std::binary_search(h.older.begin(), h.older.end(), size))
    return SizeKind::exact;
  return SizeKind::passing;
}

void Graphics::TakeFinishedRasters() {
  for (auto it = pending_.begin(); it != pending_.end();) {
    PendingRaster& raster = *it->second;
    if (!raster.task || !raster.task->done()) {
      ++it;
      continue;
    }
    using Made = TextureCache::Made;
    const Made made = raster.forFirstFrame ? Made::forFirstFrame
                      : raster.shown       ? Made::now
                                           : Made::ahead;
    if (raster.tinted) {
      TextureCache::Entry tinted;
      tinted.surface = raster.pixels->surface;
      if (tinted.surface) tinted.width = tinted.surface->w, tinted.height = tinted.surface->h;
      cache_->Insert(it->first, std::move(tinted), made);
    } else {
      if (const SDL_Surface* pixels = raster.pixels->surface)
        workersPixelsFreed_ += static_cast<size_t>(pixels->pitch) * pixels->h;
      cache_->Insert(
          it->first,
          Upload(renderer_, *raster.pixels, std::move(raster.source), target_ != nullptr), made);
    }
    const bool shown = raster.shown;
    it = pending_.erase(it);
    --rastersInFlight_;
    // A picture drawn meanwhile from its placeholder shows now. The cached
    // layer and the kept drawings hold no placeholder: they stay.
    if (shown) dirty_ = true;
  }
  while (!waitingTurn_.empty() && rastersInFlight_ < kMostPreparedInFlight) {
    Submit(waitingTurn_.front());
    waitingTurn_.pop_front();
  }
  GiveBackFreedMemory();
}

// The workers' pixels, freed here once copied into their textures, and the
// rasters the cache lets go leave holes in the heaps that the allocator keeps
// (40-80 MB over a few screens). Once 16 MB more have been freed, a worker
// hands the free pages back to the system beside the frame, after the
// rasters asked for so far.
void Graphics::GiveBackFreedMemory() {
#ifdef __GLIBC__
  constexpr size_t kFreedEnough = 16u << 20;
  const size_t freed = workersPixelsFreed_ + cache_->bytesFreed();
  if (freed - freedAtGiveBack_ < kFreedEnough || workers_->threads() == 0 ||
      (givingBack_ && !givingBack_->done()))
    return;
  freedAtGiveBack_ = freed;
  givingBack_ = workers_->Submit([] { malloc_trim(0); }, true);
#endif
}

void Graphics::Submit(const std::string& key) {
  auto found = pending_.find(key);
  if (found == pending_.end() || found->second->task) return;  // made, or under way
  PendingRaster& raster = *found->second;
  raster.task = workers_->SubmitInParts(raster.work, !raster.shown);
  ++rastersInFlight_;
}

void Graphics::WaitForRasters() {
  for (const std::string& key : waitingTurn_) Submit(key);
  waitingTurn_.clear();
  for (auto& [key, raster] : pending_) raster->task->Wait();
}

std::shared_ptr<WorkerPool::Task> Graphics::RunBesideFrame(std::function<void()> work) {
  std::erase_if(besideFrame_, [](const std::weak_ptr<WorkerPool::Task>& weak) {
    const auto task = weak.lock();
    return !task || task->done();
  });
  std::shared_ptr<WorkerPool::Task> task = workers_->Submit(std::move(work));
  besideFrame_.push_back(task);
  return task;
}

bool Graphics::WaitBesideFrame() {
  bool waited = false;
  for (const auto& weak : besideFrame_)
    if (std::shared_ptr<WorkerPool::Task> task = weak.lock()) {
      task->Wait();
      waited = true;
    }
  besideFrame_.clear();
  return waited;
}

Vec2 Graphics::PictureSize(const std::string& assetPath) {
  const SourceInfo& s = Source(assetPath);
  return s.ok ? s.size : Vec2{};
}

void Graphics::StartRaster(const std::string& key, std::function<SDL_Surface*()> source,
                           const SDL_Color* tint) {
  std::optional<SDL_Color> bake;
  if (tint) bake = *tint;
  ++rastersStarted_;
  auto pixels = std::make_shared<SourcePixels>();
  // An SVG is made in bands of rows where the pool has no workers and hands
  // it slices of the frames' idle time; a worker makes it whole.
  std::shared_ptr<RasterInBands> bands;
  if (const auto* svg = source.target<SvgRasterSource>())
    bands = std::make_shared<RasterInBands>(*svg->svg, svg->width, svg->height);
  auto work = [pixels, source, bake, bands](WorkerPool::Clock::time_point until) {
    if (bands) {
      if (!bands->Step(until)) return false;
      if (WorkerPool::Clock::now() >= until) return false;  // its opacity and tint next
    }
    *pixels = bands ? MakePixels([&bands] { return bands->Take(); }) : MakePixels(source);
    if (pixels->surface && bake) Modulate(pixels->surface, *bake);
    return true;
  };
  pending_.emplace(key, std::make_unique<PendingRaster>(PendingRaster{
                            nullptr, std::move(work), std::move(pixels), std::move(source),
                            tint != nullptr, !preparing_, preparingFirstFrame_}));
  // A screen prepares hundreds of pictures at once, and the workers make them
  // faster than the frames take them in: prepared ones wait their turn, a few
  // at a time, so that the pixels made and not yet taken stay few.
  if (preparing_ && rastersInFlight_ >= kMostPreparedInFlight)
    waitingTurn_.push_back(key);
  else
    Submit(key);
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
    // The exact size, unless the picture's size is changing (see
    // SteadySize): a size that changes every frame would rasterise every frame.
    SizeKind kind = SizeKind::stepped;  // turned or in part: no exact size
    if (exactWidth > 0 && exactHeight > 0 && exactWidth <= kMaxRasterSide &&
        exactHeight <= kMaxRasterSide) {
      key =
          "svg:" + std::to_string(exactWidth) + "x" + std::to_string(exactHeight) + ":" + assetPath;
      // A picture prepared is not drawn: its size is no part of its history.
      kind = preparing_ ? SizeKind::exact
                        : SteadySize(sizesAsked_[assetPath], frame_, {exactWidth, exactHeight});
    }
    if (kind == SizeKind::exact) {
      w = exactWidth;
      h = exactHeight;
    } else {
      // Drawn from a raster of another size: the next frame, drawn over the
      // same calls, may draw the exact size.
      provisional_ = provisional_ || kind == SizeKind::passing;
      if (!preparing_) ++notExact_;
      float scale = QuantizedScale(std::max(drawnWidth / src.size.x, drawnHeight / src.size.y));
      scale = std::min(scale, kMaxRasterSide / std::max(src.size.x, src.size.y));
      w = std::max(1, static_cast<int>(std::ceil(src.size.x * scale - 1e-3f)));
      h = std::max(1, static_cast<int>(std::ceil(src.size.y * scale - 1e-3f)));
      key = "svg:" + std::to_string(w) + "x" + std::to_string(h) + ":" + assetPath;
      // Shrinking a little from the size it was last drawn at (a breathing
      // logo), it is drawn from that raster, scaled: one raster serves the
      // whole pulse, and scaled down by no more than a fifth it stays as sharp.
      if (kind == SizeKind::passing && besideFrame)
        if (auto last = lastDrawn_.find(assetPath); last != lastDrawn_.end())
          if (const TextureCache::Entry* l = cache_->Find(last->second);
              l && l->texture && drawnWidth <= l->width && drawnHeight <= l->height &&
              drawnWidth * 1.25f >= l->width && drawnHeight * 1.25f >= l->height)
            return {l, last->second, true};
    }
  }
  if (preparing_) {
    // Made ahead of the frames that will draw it, with the tinted copy they
    // will draw. One being made already (drawn by a screen that has just
    // gone) is held too once it comes in.
    using Made = TextureCache::Made;
    const Made made = preparingFirstFrame_ ? Made::forFirstFrame : Made::ahead;
    const auto prepare = [&](const std::string& k, const SDL_Color* tint) {
      if (cache_->FindAhead(k, made)) return;
      if (auto it = pending_.find(k); it != pending_.end())
        it->second->forFirstFrame = it->second->forFirstFrame || preparingFirstFrame_;
      else
        StartRaster(k, RasterSource(assetPath, src, w, h), tint);
    };
    prepare(key, nullptr);
    if (prepareTint_) {
      const SDL_Color tint = ToSdl(*prepareTint_);
      prepare(TintedKey(key, tint), &tint);
    }
    return {};
  }
  const TextureCache::Entry* e = cache_->Find(key);
  if (!e && besideFrame) {
    if (auto it = pending_.find(key); it != pending_.end()) {
      it->second->shown = true;
      if (it->second->task)
        workers_->Hurry(it->second->task);
      else
        Submit(key);  // drawn now: before the prepared ones waiting their turn
    } else {
      StartRaster(key, RasterSource(assetPath, src, w, h));
    }
    ++standIns_;
    // Until it is made, the picture's last raster at another size, scaled (a
    // breathing picture), or nothing.
    auto last = lastDrawn_.find(assetPath);
    e = last != lastDrawn_.end() ? cache_->Find(last->second) : nullptr;
    if (!e || !e->texture) return {};
    return {e, last->second, true};
  }
  if (!e) {
    e = &cache_->Insert(
        key, MakeEntry(renderer_, RasterSource(assetPath, src, w, h), target_ != nullptr));
    ++madeInFrame_;
  }
  if (besideFrame && e->texture) lastDrawn_[assetPath] = key;
  if (!e->texture) return {};
  return {e, std::move(key), besideFrame};
}

namespace {
// The pixel size a whole picture drawn one to one over `quad` has; (0, 0)
// when it is drawn turned or in part.
std::pair<int, int> ExactSize(const Quad& quad, UvRect uv) {
  PixelQuad q(quad);
  bool whole = uv.u0 == 0 && uv.v0 == 0 && uv.u1 == 1 && uv.v1 == 1;
  if (!whole || !q.AxisAligned()) return {0, 0};
  SDL_FRect r = SnappedBounds(q.Bounds());
  return {static_cast<int>(r.w), static_cast<int>(r.h)};
}
}  // namespace

Graphics::Raster Graphics::PictureRaster(const std::string& assetPath, const Quad& quad, UvRect uv,
                                         bool besideFrame) {
  float du = std::max(uv.u1 - uv.u0, 1e-4f), dv = std::max(uv.v1 - uv.v0, 1e-4f);
  float w = Length(quad.p[0], quad.p[1]) / du, h = Length(quad.p[0], quad.p[3]) / dv;
  auto [exactWidth, exactHeight] = ExactSize(quad, uv);
  return FileRaster(assetPath, w, h, exactWidth, exactHeight, besideFrame);
}

void Graphics::NoteDrawnSize(const std::string& assetPath, const Quad& quad, UvRect uv) {
  auto size = ExactSize(quad, uv);
  if (size.first > 0 && size.second > 0) SteadySize(sizesAsked_[assetPath], frame_, size);
}

}  // namespace engine::platform
