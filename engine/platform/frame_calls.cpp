// A frame's draw calls, recorded and drawn at its end: not at all when they
// are those of the frame drawn last, and from the cached layer under the
// topmost shade when what lies under it is unchanged.
#include <SDL.h>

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

void Graphics::Invalidate() {
  dirty_ = true;
  layerEnd_ = 0;
  layerCalls_.clear();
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
    open += c.kind == Command::Kind::PushClip ? 1 : c.kind == Command::Kind::PopClip ? -1 : 0;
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
  // A layer is kept once what lies under it is drawn by the same calls two
  // frames running (a panel open over a still screen).
  const bool keepLayer =
      layerEnd > 0 && !fromLayer && !dirty_ && layerEnd <= drawn_.size() &&
      std::equal(commands_.begin(), commands_.begin() + layerEnd, drawn_.begin());
  // Frames count as drawn frames for the sizes pictures are drawn at: a frame
  // not drawn again, being the one before, does not break a picture's run.
  if (!again_) ++frame_;
  clips_.clear();
  ApplyClip();
  provisional_ = false;
  standIns_ = 0;
  size_t first = 0;
  if (fromLayer && SDL_LockSurface(target_) == 0) {
    std::memcpy(target_->pixels, layer_->pixels, static_cast<size_t>(target_->pitch) * target_->h);
    SDL_UnlockSurface(target_);
    first = layerEnd;
    ++framesFromLayer_;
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
    Run(commands_[i]);
    if (keepLayer && i + 1 == layerEnd) {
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
  dirty_ = false;
  if (provisional_) Invalidate();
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
  }
}

}  // namespace engine::platform
