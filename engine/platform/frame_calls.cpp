// A frame's draw calls, recorded and drawn at its end: not at all when they
// are those of the frame drawn last, and from the cached layer under the
// topmost shade when what lies under it is unchanged.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstring>

#include "engine/platform/graphics_internal.h"

namespace engine::platform {

void Graphics::DrawPicture(const std::string& assetPath, const Quad& quad, UvRect uv, Color tint,
                           Color placeholder) {
  if (assetPath.empty() || tint.a <= 0) return;
  if (preparing_) {
    PrepareRaster(assetPath, quad, uv, tint);
    return;
  }
  Record({Command::Kind::Picture, assetPath, nullptr, nullptr, quad, uv, tint, placeholder});
}

void Graphics::DrawPicture(const std::shared_ptr<const Picture>& picture, const Quad& quad,
                           UvRect uv, Color tint) {
  if (!picture || picture->empty() || tint.a <= 0) return;
  Record({Command::Kind::Memory, {}, picture, nullptr, quad, uv, tint, {}});
}

void Graphics::DrawText(const TextBlock& block, const Quad& quad, Color tint) {
  if (!block.texture || tint.a <= 0) return;
  Record({Command::Kind::Text, block.key, nullptr, block.texture, quad, {}, tint, {}});
}

void Graphics::FillQuad(const Quad& quad, Color color) {
  if (color.a <= 0) return;
  Record({Command::Kind::Fill, {}, nullptr, nullptr, quad, {}, color, {}});
}

void Graphics::PushClip(float left, float bottom, float right, float top) {
  Quad box{{{left, bottom}, {right, top}, {}, {}}};
  Record({Command::Kind::PushClip, {}, nullptr, nullptr, box, {}, {}, {}});
}

void Graphics::Record(Command command) {
  if (!preparing_) commands_.push_back(std::move(command));
}

void Graphics::PopClip() {
  Record({Command::Kind::PopClip, {}, nullptr, nullptr, {}, {}, {}, {}});
}

void Graphics::BeginKept(const Quad& quad) {
  Record({Command::Kind::BeginKept, {}, nullptr, nullptr, quad, {}, {}, {}});
}

void Graphics::EndKept() {
  Record({Command::Kind::EndKept, {}, nullptr, nullptr, {}, {}, {}, {}});
}

void Graphics::Invalidate() {
  dirty_ = true;
  layerEnd_ = 0;
  layerCalls_.clear();
  kept_.clear();
  keptBytes_ = 0;
}

bool Graphics::EndFrame() {
  const bool unchanged = !dirty_ && commands_ == drawn_;
  if (!unchanged) Render();
  drawn_.swap(commands_);
  // Without worker threads (the browser), rasters are made in a slice at the
  // end of each frame instead.
  constexpr auto kIdleSlice = std::chrono::milliseconds(6);
  if (workers_->threads() == 0) workers_->RunFor(kIdleSlice);
  return !unchanged;
}

size_t Graphics::LayerEnd() const {
  if (!target_) return 0;
  size_t end = 0;
  int open = 0;
  for (size_t i = 0; i < commands_.size(); ++i) {
    const Command& c = commands_[i];
    open += c.kind == Command::Kind::PushClip || c.kind == Command::Kind::BeginKept ? 1
            : c.kind == Command::Kind::PopClip || c.kind == Command::Kind::EndKept  ? -1
                                                                                    : 0;
    if (c.kind != Command::Kind::Fill || open > 0 || c.tint.a >= 1) continue;
    const SDL_FRect box = SnappedBounds(PixelQuad(c.quad).Bounds());
    if (PixelQuad(c.quad).AxisAligned() && box.x <= 0 && box.y <= 0 &&
        box.x + box.w >= target_->w && box.y + box.h >= target_->h)
      end = i + 1;
  }
  return end;
}

void Graphics::Render() {
  const size_t layerEnd = LayerEnd();
  const bool fromLayer = layerEnd > 0 && layerEnd == layerEnd_ &&
                         std::equal(commands_.begin(), commands_.begin() + layerEnd,
                                    layerCalls_.begin(), layerCalls_.begin() + layerEnd_);
  // A layer is kept once what lies under its shade is drawn by the same
  // calls two frames running (a panel open over a still screen, from the
  // panel's first frame), and drawn whole: with no stand-in or picture at a
  // passing size in it (see below).
  const bool keepLayer =
      layerEnd > 0 && !fromLayer && layerEnd - 1 <= drawn_.size() &&
      std::equal(commands_.begin(), commands_.begin() + (layerEnd - 1), drawn_.begin());
  // A panel's first frame over a still screen: the canvas shows what lies
  // under its shade already (the whole frame before, drawn with no stand-in).
  const bool onLastFrame =
      keepLayer && !dirty_ && lastFrameWhole_ && drawn_.size() == layerEnd - 1 && !again_;
  // Frames count as drawn frames for the sizes pictures are drawn at: a frame
  // not drawn again, being the one before, does not break a picture's run.
  if (!again_) ++frame_;
  ReleaseUnshownKept();
  clips_.clear();
  ApplyClip();
  provisional_ = false;
  standIns_ = 0;
  size_t first = 0;
  if (onLastFrame || (fromLayer && SDL_LockSurface(target_) == 0)) {
    if (fromLayer) {
      std::memcpy(target_->pixels, layer_->pixels,
                  static_cast<size_t>(target_->pitch) * target_->h);
      SDL_UnlockSurface(target_);
      ++framesFromLayer_;
    }
    first = onLastFrame ? layerEnd - 1 : layerEnd;
    for (size_t i = 0; i < first; ++i)
      if (commands_[i].kind == Command::Kind::Picture)
        NoteDrawnSize(commands_[i].key, commands_[i].quad, commands_[i].uv);
  } else {
    SDL_Color c = ToSdl(clear_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
  }
  for (size_t i = first; i < commands_.size(); ++i) {
    if (commands_[i].kind == Command::Kind::BeginKept) {
      i = RenderKept(i);
      continue;
    }
    Run(commands_[i]);
    // A layer holding a stand-in or a picture at a passing size would keep
    // it so: the frames after, over the same calls, may draw the picture.
    if (keepLayer && i + 1 == layerEnd && !provisional_ && standIns_ == 0) {
      if (!layer_)
        layer_ =
            SDL_CreateRGBSurfaceWithFormat(0, target_->w, target_->h, 32, SDL_PIXELFORMAT_ARGB8888);
      SDL_RenderFlush(renderer_);
      if (layer_ && layer_->pitch == target_->pitch && SDL_LockSurface(target_) == 0) {
        std::memcpy(layer_->pixels, target_->pixels,
                    static_cast<size_t>(target_->pitch) * target_->h);
        SDL_UnlockSurface(target_);
        layerEnd_ = layerEnd;
        layerCalls_.assign(commands_.begin(), commands_.begin() + layerEnd);
      }
    }
  }
  SDL_RenderFlush(renderer_);
  // Over the same calls, the next frame may draw those pictures at their own
  // sizes: it is drawn again (from the layer, when it lies under them).
  dirty_ = provisional_;
  lastFrameWhole_ = !provisional_ && standIns_ == 0;
}

void Graphics::Run(const Command& c) {
  switch (c.kind) {
    case Command::Kind::Picture:
      RenderPicture(c.key, c.quad, c.uv, c.tint, c.placeholder);
      break;
    case Command::Kind::Memory:
      RenderMemoryPicture(c.picture, c.quad, c.uv, c.tint);
      break;
    case Command::Kind::Text:
      RenderText(c.key, c.texture, c.quad, c.tint);
      break;
    case Command::Kind::Fill:
      RenderFill(c.quad, c.tint);
      break;
    case Command::Kind::PushClip:
      RenderPushClip(c.quad.p[0].x, c.quad.p[0].y, c.quad.p[1].x, c.quad.p[1].y);
      break;
    case Command::Kind::PopClip:
      RenderPopClip();
      break;
    case Command::Kind::BeginKept:  // nested in another: drawn as it stands
    case Command::Kind::EndKept:
      break;
  }
}

void Graphics::ReleaseUnshownKept() {
  // A second of drawn frames: a list closed for a moment (its entry's popup
  // over it comes from the layer, and counts) keeps its drawings.
  constexpr uint64_t kUnshownFrames = 60;
  if (kept_.empty()) return;
  if (std::any_of(commands_.begin(), commands_.end(),
                  [](const Command& c) { return c.kind == Command::Kind::BeginKept; }))
    keptShownFrame_ = frame_;
  else if (frame_ > keptShownFrame_ + kUnshownFrames)
    kept_.clear(), keptBytes_ = 0;
}

size_t Graphics::RenderKept(size_t begin) {
  size_t end = begin + 1;
  for (int open = 1; end < commands_.size(); ++end) {
    const Command::Kind kind = commands_[end].kind;
    open += kind == Command::Kind::BeginKept ? 1 : kind == Command::Kind::EndKept ? -1 : 0;
    if (open == 0) break;
  }
  const SDL_FRect box = SnappedBounds(PixelQuad(commands_[begin].quad).Bounds());
  const Clip boxClip{static_cast<int>(box.x), static_cast<int>(box.y),
                     static_cast<int>(box.x + box.w), static_cast<int>(box.y + box.h)};
  Clip region = boxClip;
  if (!clips_.empty()) {
    const Clip& o = clips_.back();
    region = {std::max(region.x0, o.x0), std::max(region.y0, o.y0), std::min(region.x1, o.x1),
              std::min(region.y1, o.y1)};
  }
  if (target_)
    region = {std::max(region.x0, 0), std::max(region.y0, 0), std::min(region.x1, target_->w),
              std::min(region.y1, target_->h)};
  if (region.x1 <= region.x0 || region.y1 <= region.y0) {
    // Out of its clip box (a list's row out of view): its calls as they
    // stand, which draw nothing there but make the pictures of rows near it.
    for (size_t i = begin + 1; i < end; ++i) Run(commands_[i]);
    return end;
  }
  PushPixelClip(boxClip);
  const auto callsBegin = commands_.begin() + static_cast<std::ptrdiff_t>(begin);
  const auto callsEnd = commands_.begin() + static_cast<std::ptrdiff_t>(end);
  std::vector<Uint32> under;
  if (fastPaths_ && target_ && target_->format->format == SDL_PIXELFORMAT_ARGB8888) {
    SDL_RenderFlush(renderer_);  // what was drawn before lies under it
    under = RegionPixels(region);
    // The same calls over the same pixels draw the same pixels.
    for (KeptDrawing& k : kept_)
      if (k.region == region && k.under == under &&
          std::equal(callsBegin, callsEnd, k.calls.begin(), k.calls.end())) {
        SetRegionPixels(region, k.drawn);
        for (auto c = callsBegin; c != callsEnd; ++c)
          if (c->kind == Command::Kind::Picture) NoteDrawnSize(c->key, c->quad, c->uv);
        k.lastFrame = frame_;
        ++keptCopied_;
        RenderPopClip();
        return end;
      }
  }
  const int standIns = standIns_, notExact = notExact_;
  const bool provisional = provisional_;
  for (size_t i = begin + 1; i < end; ++i) Run(commands_[i]);
  // Kept only when it drew every picture as it will always draw it.
  if (!under.empty() && standIns == standIns_ && notExact == notExact_ &&
      provisional == provisional_) {
    SDL_RenderFlush(renderer_);
    KeptDrawing k{region, std::vector<Command>(callsBegin, callsEnd), std::move(under),
                  RegionPixels(region), frame_};
    if (!k.drawn.empty()) {
      keptBytes_ += (k.under.size() + k.drawn.size()) * sizeof(Uint32);
      kept_.push_back(std::move(k));
      // The drawings drawn longest ago go first; the one just kept stays.
      while (keptBytes_ > kKeptBudget && kept_.size() > 1) {
        auto oldest = std::min_element(
            kept_.begin(), kept_.end() - 1,
            [](const KeptDrawing& a, const KeptDrawing& b) { return a.lastFrame < b.lastFrame; });
        keptBytes_ -= (oldest->under.size() + oldest->drawn.size()) * sizeof(Uint32);
        kept_.erase(oldest);
      }
    }
  }
  RenderPopClip();
  return end;
}

std::vector<Uint32> Graphics::RegionPixels(const Clip& region) {
  std::vector<Uint32> out;
  if (SDL_LockSurface(target_) != 0) return out;
  const int w = region.x1 - region.x0;
  out.resize(static_cast<size_t>(w) * (region.y1 - region.y0));
  for (int y = region.y0; y < region.y1; ++y)
    std::memcpy(out.data() + static_cast<size_t>(y - region.y0) * w,
                static_cast<const Uint8*>(target_->pixels) + y * target_->pitch + region.x0 * 4,
                static_cast<size_t>(w) * 4);
  SDL_UnlockSurface(target_);
  return out;
}

void Graphics::SetRegionPixels(const Clip& region, const std::vector<Uint32>& pixels) {
  if (SDL_LockSurface(target_) != 0) return;
  const int w = region.x1 - region.x0;
  for (int y = region.y0; y < region.y1; ++y)
    std::memcpy(static_cast<Uint8*>(target_->pixels) + y * target_->pitch + region.x0 * 4,
                pixels.data() + static_cast<size_t>(y - region.y0) * w, static_cast<size_t>(w) * 4);
  SDL_UnlockSurface(target_);
}

}  // namespace engine::platform
