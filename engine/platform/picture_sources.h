#pragma once
// Reading the asset pictures: an SVG's text and natural size, read once and
// kept for the whole run (the game's art is a few megabytes of text), and what
// makes a picture's raster at a given size.
#include <functional>
#include <string>

#include "engine/core/math.h"

struct SDL_Surface;

namespace engine::platform {

struct SourceInfo {
  bool ok = false;
  bool svg = false;
  std::string bytes;
  Vec2 size;
};

// The source of an asset picture (see AssetPath), read on first use; an
// unreadable one is logged once.
const SourceInfo& Source(const std::string& assetPath);

// What makes a picture's raster at w x h pixels (an SVG's; other files are
// decoded at their own size). It reads only what stays put (the SVG's text,
// a file name), so that it can run on another thread.
std::function<SDL_Surface*()> RasterSource(const std::string& assetPath, const SourceInfo& src,
                                           int w, int h);

}  // namespace engine::platform
