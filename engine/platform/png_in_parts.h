#pragma once
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/picture.h"

namespace engine::platform {

// A picture encoded as PNG file bytes in parts, for a writer that runs in
// slices at the end of frames (the browser, which has no threads): there the
// browser's own encoder makes the file beside the page's frames (about 20 ms
// of a frame when encoded in it), the pixels handed to it a band of rows at a
// time. Elsewhere it is EncodePng in one part, as on a writer thread.
class PngInParts {
 public:
  using Clock = std::chrono::steady_clock;
  explicit PngInParts(Picture picture);
  ~PngInParts();
  PngInParts(const PngInParts&) = delete;
  PngInParts& operator=(const PngInParts&) = delete;

  // Does the next parts until `until`; true once the bytes are made (or it
  // failed). A deadline that never comes (quitting, going to the
  // background) finishes it here and now.
  bool Step(Clock::time_point until);
  // The file's bytes once made; nullopt (logged) when it could not be.
  std::optional<std::string> Take() { return std::move(bytes_); }

 private:
  // Encodes what is left here, at once.
  void EncodeHere();

  Picture picture_;
  std::optional<std::string> bytes_;
  bool done_ = false;
  // The browser's encode: the picture's rows as RGBA so far, then its turn.
  std::vector<uint8_t> rgba_;
  int rowsCopied_ = 0;
  int handedOver_ = 0;  // the page's number for the encode, once under way
};

}  // namespace engine::platform
