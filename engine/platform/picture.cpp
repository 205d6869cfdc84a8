#include "engine/platform/picture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/log.h"

namespace engine::platform {

bool SavePng(const Picture& picture, const std::filesystem::path& file) {
  if (picture.empty()) {
    Log("Nothing to save as " + file.string() + ": the picture is empty");
    return false;
  }
  Uint32 format = picture.channels == 4 ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<uint8_t*>(picture.pixels.data()), picture.width, picture.height,
      picture.channels * 8, picture.width * picture.channels, format);
  bool ok = s && IMG_SavePNG(s, file.c_str()) == 0;
  if (!ok) Log("Cannot write " + file.string() + ": " + IMG_GetError());
  SDL_FreeSurface(s);
  return ok;
}

std::optional<Picture> LoadImageFile(const std::filesystem::path& file, int maxSize) {
  SDL_Surface* loaded = IMG_Load(file.c_str());
  if (!loaded) {
    Log("Cannot read the image " + file.string() + ": " + IMG_GetError());
    return std::nullopt;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) return std::nullopt;
  int w = rgba->w, h = rgba->h;
  if (maxSize > 0 && std::max(w, h) > maxSize) {
    float k = static_cast<float>(maxSize) / std::max(w, h);
    w = std::max(1, static_cast<int>(std::lround(w * k)));
    h = std::max(1, static_cast<int>(std::lround(h * k)));
    SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_SetSurfaceBlendMode(rgba, SDL_BLENDMODE_NONE);
    SDL_Rect dst{0, 0, w, h};
    SDL_BlitScaled(rgba, nullptr, scaled, &dst);
    SDL_FreeSurface(rgba);
    rgba = scaled;
  }
  Picture p;
  p.width = w;
  p.height = h;
  p.channels = 4;
  p.pixels.resize(static_cast<size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y)
    std::memcpy(p.pixels.data() + static_cast<size_t>(y) * w * 4,
                static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                w * 4);
  SDL_FreeSurface(rgba);
  return p;
}

}  // namespace engine::platform
