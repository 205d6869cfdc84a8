#pragma once
// A picture's raster made a band of rows at a time, for a pool without
// worker threads (the browser): a full-screen picture takes 30-50 ms to
// rasterise there, more than a frame's idle time, so its rows are made across
// several frames. Each band is the SVG drawn with a view box of its own rows
// (the rasteriser reads the text again for each band); together the bands
// give the raster the whole SVG gives, within a step of rounding.
#include <SDL.h>

#include <chrono>
#include <string>

namespace engine::platform {

class RasterInBands {
 public:
  using Clock = std::chrono::steady_clock;
  // The raster of `svg` (kept alive by the caller) asked at w x h, as
  // IMG_LoadSizedSVG_RW makes it. `fewestRows`: the smallest band.
  RasterInBands(const std::string& svg, int w, int h, int fewestRows = 32);
  ~RasterInBands();
  RasterInBands(const RasterInBands&) = delete;
  RasterInBands& operator=(const RasterInBands&) = delete;

  // Makes the next bands, sized by the pace of the rows made so far, until
  // `until` has passed; true once the raster is made. A deadline that never
  // comes makes it in one go, from the SVG as it is.
  bool Step(Clock::time_point until);
  // The raster in the canvas's format (ARGB8888), taken over by the caller;
  // nullptr when it could not be made.
  SDL_Surface* Take();

 private:
  // Makes rows [first, first + rows) into the raster; false on failure.
  bool MakeBand(int first, int rows);

  const std::string& svg_;
  const int askedWidth_, askedHeight_, fewestRows_;
  bool banded_ = false;           // its root tag can be redrawn with other numbers
  float width_ = 0, height_ = 0;  // the root's size
  float viewBox_[4] = {};
  size_t rootEnd_ = 0;  // where the text after the root tag starts
  float scale_ = 1;
  SDL_Surface* raster_ = nullptr;
  int rowsMade_ = 0;
  bool done_ = false;
  Clock::duration spent_{};  // on the rows made so far
};

}  // namespace engine::platform
