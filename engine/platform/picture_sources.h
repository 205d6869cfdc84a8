#pragma once
// Reading the asset pictures: an SVG's text and natural size, read once and
// kept for the whole run (the game's art is a few megabytes of text), and what
// makes a picture's raster at a given size.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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
// unreadable one is logged once. A recoloured path (RecolouredPath) is the
// SVG's text with its colours swapped, made on first use from the file's.
const SourceInfo& Source(const std::string& assetPath);

// The path of an SVG asset drawn with some of its colours swapped: each pair
// is a colour value as the file writes it ("#8d5a3b") and the one to draw in
// its place; a first value "*" stands for every value no other pair names (a
// silhouette). Every swap is made in one pass over the text, so a colour swapped
// in is never swapped again. The path is the picture's identity: its rasters
// are cached and made beside the frame like any other picture's.
std::string RecolouredPath(std::string_view assetPath,
                           const std::vector<std::pair<std::string, std::string>>& swaps);

// The SVG text with the swaps of a recoloured path's tail ("#aaaaaa=#bbbbbb,...")
// made; a value is six hex digits, matched whatever its case.
std::string SwapColours(const std::string& svg, std::string_view swaps);

// What makes a picture's raster at w x h pixels (an SVG's; other files are
// decoded at their own size). It reads only what stays put (the SVG's text,
// a file name), so that it can run on another thread.
std::function<SDL_Surface*()> RasterSource(const std::string& assetPath, const SourceInfo& src,
                                           int w, int h);

// What RasterSource gives for an SVG, so that its raster can also be made in
// bands (RasterInBands): the text, kept for the run, and the size asked.
struct SvgRasterSource {
  const std::string* svg = nullptr;
  int width = 0, height = 0;
  SDL_Surface* operator()() const;
};

}  // namespace engine::platform
