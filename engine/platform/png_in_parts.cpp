/*
 * Turns a picture into PNG bytes over repeated Step calls. In a web build the calls copy rows into
 * an RGBA buffer until their deadline, hand the full buffer to the page, then poll for the result.
 * An unlimited deadline, an empty picture or a failed page encode goes to EncodeHere, which does
 * the whole job at once, as other builds do.
 */
#include "engine/platform/png_in_parts.h"

#include <algorithm>
#include <cstring>

#include "engine/core/log.h"

#ifdef __EMSCRIPTEN__
// The page's encoder (web/png_encoding.js).
extern "C" {
int dressup_png_start(const uint8_t* rgba, int width, int height);
int dressup_png_size(int encode);  // -1: under way, -2: failed
void dressup_png_take(int encode, uint8_t* out);
void dressup_png_forget(int encode);
}
#endif

namespace engine::platform {

PngInParts::PngInParts(Picture picture) : picture_(std::move(picture)) {}

PngInParts::~PngInParts() {
#ifdef __EMSCRIPTEN__
  if (handedOver_) dressup_png_forget(handedOver_);
#endif
}

void PngInParts::EncodeHere() {
#ifdef __EMSCRIPTEN__
  // An encode the page still holds is dropped: the bytes are made afresh from picture_, which the
  // handover leaves intact.
  if (handedOver_) dressup_png_forget(handedOver_);
  handedOver_ = 0;
#endif
  bytes_ = EncodePng(picture_);
  done_ = true;
}

bool PngInParts::Step([[maybe_unused]] Clock::time_point until) {
  if (done_) return true;
#ifdef __EMSCRIPTEN__
  if (until != Clock::time_point::max() && !picture_.empty()) {
    const int w = picture_.width, h = picture_.height;
    if (!handedOver_) {
      // The rows as the page's canvas takes them (RGBA), a band at a time.
      constexpr int kRowsAtATime = 64;
      rgba_.resize(static_cast<size_t>(w) * h * 4);
      // The test comes last, so even a call past its deadline copies one band and the work
      // advances. A picture of 100 rows goes as 64, then 36.
      do {
        const int end = std::min(h, rowsCopied_ + kRowsAtATime);
        for (int y = rowsCopied_; y < end; ++y) {
          uint8_t* out = rgba_.data() + static_cast<size_t>(y) * w * 4;
          for (int x = 0; x < w; ++x, out += 4) {
            const uint8_t* in = picture_.At(x, y);
            std::memcpy(out, in, 3);
            out[3] = picture_.channels == 4 ? in[3] : 255;
          }
        }
        rowsCopied_ = end;
      } while (rowsCopied_ < h && Clock::now() < until);
      if (rowsCopied_ < h) return false;
      handedOver_ = dressup_png_start(rgba_.data(), w, h);  // the page keeps a copy
      rgba_ = {};
      return false;
    }
    // Made by the page beside the frames: until then, nothing to do here.
    const int size = dressup_png_size(handedOver_);
    if (size == -1) return false;
    if (size >= 0) {
      std::string bytes(static_cast<size_t>(size), '\0');
      dressup_png_take(handedOver_, reinterpret_cast<uint8_t*>(bytes.data()));
      // Zeroed so that the destructor does not forget an encode already taken.
      handedOver_ = 0;
      bytes_ = std::move(bytes);
      return done_ = true;
    }
    Log("The browser could not encode a picture as PNG: it is encoded in the frame");
  }
#endif
  EncodeHere();
  return true;
}

}  // namespace engine::platform
