/*
 * Draws SVG text into an SDL surface, whole or as horizontal bands spread over several Step calls.
 * The constructor decides whether the root tag is plain enough for bands. Each band is the same
 * document under a replacement root whose view box covers just those rows, drawn by SDL_image and
 * copied into the raster. Once Step returns true, Take hands the surface over, or null if drawing
 * in bands failed.
 */
#include "engine/platform/raster_bands.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "engine/platform/pixel_loops.h"

namespace engine::platform {
namespace {

SDL_Surface* LoadSvgText(const std::string& text, int w, int h) {
  // The stream reads the text in place, so the text must outlive the load. The loader leaves the
  // stream open, hence the close here.
  SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
  SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
  SDL_RWclose(rw);
  return s;
}

// Reads a root tag of the plain form the art's generator writes (xmlns, a
// width and height in whole units, a view box of the same proportions),
// which a tag with other numbers can stand in for; false for any other.
bool ReadPlainRoot(const std::string& svg, float& width, float& height, float viewBox[4],
                   size_t& end) {
  const size_t open = svg.find("<svg");
  end = open == std::string::npos ? open : svg.find('>', open);
  if (end == std::string::npos) return false;
  std::string_view tag(svg.data() + open + 4, end - open - 4);
  // Now just past the '>', where MakeBand picks up the rest of the document behind its own root.
  ++end;
  int seen = 0;
  while (!tag.empty()) {
    const size_t name = tag.find_first_not_of(" \t\r\n");
    if (name == std::string_view::npos) break;
    const size_t eq = tag.find('=', name);
    // A self-closing root is refused here too: its '/' has no '=' after it.
    if (eq == std::string_view::npos || eq + 1 >= tag.size() || tag[eq + 1] != '"') return false;
    const size_t close = tag.find('"', eq + 2);
    if (close == std::string_view::npos) return false;
    const std::string_view key = tag.substr(name, eq - name);
    const std::string value(tag.substr(eq + 2, close - eq - 2));
    tag.remove_prefix(close + 1);
    char* rest = nullptr;
    if (key == "width" || key == "height") {
      const long units = std::strtol(value.c_str(), &rest, 10);
      // Anything left after the digits, as in "12.5" or "100px", refuses the tag.
      if (*rest || units <= 0) return false;
      (key == "width" ? width : height) = static_cast<float>(units);
      seen |= key == "width" ? 1 : 2;
    } else if (key == "viewBox") {
      const char* at = value.c_str();
      for (int i = 0; i < 4; ++i) {
        viewBox[i] = std::strtof(at, &rest);
        if (rest == at) return false;
        at = rest + std::strspn(rest, " ,");
      }
      if (*at || viewBox[2] <= 0 || viewBox[3] <= 0) return false;
      seen |= 4;
    } else if (key != "xmlns") {
      return false;
    }
  }
  // All three bits are needed: width 1, height 2, viewBox 4.
  if (seen != 7) return false;
  // 200 x 100 with a view box of 400 x 200 gives 0.5 both ways and passes. With unequal scales the
  // drawing would be fitted inside its box, and the bands' boxes would no longer line up.
  const float across = width / viewBox[2], down = height / viewBox[3];
  return std::fabs(across - down) <= 1e-6f * across;
}

}  // namespace

RasterInBands::RasterInBands(const std::string& svg, int w, int h, int fewestRows)
    : svg_(svg), askedWidth_(w), askedHeight_(h), fewestRows_(std::max(1, fewestRows)) {
  banded_ = w > 0 && h > 0 && ReadPlainRoot(svg, width_, height_, viewBox_, rootEnd_);
  // The scale IMG_LoadSizedSVG_RW draws the whole at.
  if (banded_) scale_ = std::min(static_cast<float>(w) / width_, static_cast<float>(h) / height_);
}

RasterInBands::~RasterInBands() {
  SDL_FreeSurface(raster_);
}

bool RasterInBands::Step(Clock::time_point until) {
  if (done_) return true;
  // With no band drawn yet and no deadline, one whole drawing saves parsing the text again for
  // each band.
  if (!banded_ || (rowsMade_ == 0 && until == Clock::time_point::max())) {
    raster_ = InCanvasFormat(LoadSvgText(svg_, askedWidth_, askedHeight_));
    done_ = true;
    return true;
  }
  if (!raster_) {
    raster_ = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(std::ceil(width_ * scale_)),
                                             static_cast<int>(std::ceil(height_ * scale_)), 32,
                                             SDL_PIXELFORMAT_ARGB8888);
    if (!raster_) return done_ = true;
  }
  do {
    // As many rows as the time left allows at the pace so far.
    const int left = raster_->h - rowsMade_;
    // The first band has no pace to go by and takes the fewest rows, as does one begun past the
    // deadline. Later, 40 rows in 5 ms make 0.125 ms a row, so 3 ms left allow 24.
    double fits = fewestRows_;
    const auto now = Clock::now();
    if (rowsMade_ > 0 && until > now) {
      const double perRow = std::chrono::duration<double>(spent_).count() / rowsMade_;
      fits = std::chrono::duration<double>(until - now).count() / std::max(perRow, 1e-9);
    }
    // Limited to the rows left while still a double, since a distant deadline can give a number
    // too large for an int.
    const int rows =
        std::min(left, std::max(fewestRows_, static_cast<int>(std::min<double>(fits, left))));
    // A failed band gives up the whole raster, so a half-drawn picture is never handed out as
    // finished.
    if (!MakeBand(rowsMade_, rows)) {
      SDL_FreeSurface(raster_);
      raster_ = nullptr;
      return done_ = true;
    }
    spent_ += Clock::now() - now;
    rowsMade_ += rows;
  } while (rowsMade_ < raster_->h && Clock::now() < until);
  return done_ = rowsMade_ >= raster_->h;
}

bool RasterInBands::MakeBand(int first, int rows) {
  // A row more than it keeps: a band that rounds a row short still covers
  // its own.
  const int drawn = std::min(rows + 1, raster_->h - first);
  // View box units per pixel row. A height of 100 at scale 2 with a view box 200 high gives 1, so
  // 32 rows from row 64 get a box starting 64 units down and 33 high.
  const float unitsPerRow = viewBox_[3] / (height_ * scale_);
  char root[256];
  // Nine significant digits carry a float through text unchanged, which keeps neighbouring bands
  // aligned.
  std::snprintf(root, sizeof root,
                "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%.9g\" height=\"%d\" "
                "viewBox=\"%.9g %.9g %.9g %.9g\">",
                static_cast<double>(width_ * scale_), drawn, static_cast<double>(viewBox_[0]),
                static_cast<double>(viewBox_[1] + first * unitsPerRow),
                static_cast<double>(viewBox_[2]), static_cast<double>(drawn * unitsPerRow));
  // Zero sizes make the loader use the width and height in the new root.
  SDL_Surface* band = LoadSvgText(root + svg_.substr(rootEnd_), 0, 0);
  if (!band) return false;
  // Without blending, the pixels are copied with their alpha as drawn.
  SDL_SetSurfaceBlendMode(band, SDL_BLENDMODE_NONE);
  // Cutting at `rows` leaves out the extra row, which the next band draws as its own.
  SDL_Rect from{0, 0, std::min(band->w, raster_->w), std::min(band->h, rows)};
  SDL_Rect to{0, first, from.w, from.h};
  const bool copied = SDL_BlitSurface(band, &from, raster_, &to) == 0;
  SDL_FreeSurface(band);
  return copied;
}

// The caller now owns the surface and must free it; the destructor then finds null. Call it only
// after Step has returned true, as rows may be undrawn before that.
SDL_Surface* RasterInBands::Take() {
  SDL_Surface* s = raster_;
  raster_ = nullptr;
  return s;
}

}  // namespace engine::platform
