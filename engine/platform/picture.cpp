/*
 * Converts between pictures in memory and image files. Writing wraps the picture's pixels in an
 * SDL surface, except where libpng encodes to memory straight from them. Reading goes from the
 * cheap to the costly: the header's size is checked against the limits, then SDL_image decodes,
 * and the result is turned into RGBA, shrunk if asked and copied into tightly packed rows.
 * Failures come back as false or nullopt.
 */
#include "engine/platform/picture.h"

#include <SDL.h>
#include <SDL_image.h>
#ifdef DRESSUP_HAVE_LIBPNG
#include <png.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>

#include "engine/core/log.h"

namespace engine::platform {

namespace {

// The surface borrows the picture's pixels without a copy, so the picture must outlive it, and
// pixels must hold width * height * channels bytes with no padding between rows. Null when SDL
// cannot make it. The caller frees the surface, which leaves the pixels alone.
SDL_Surface* SurfaceOf(const Picture& picture) {
  Uint32 format = picture.channels == 4 ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24;
  return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(picture.pixels.data()),
                                            picture.width, picture.height, picture.channels * 8,
                                            picture.width * picture.channels, format);
}

#ifndef DRESSUP_HAVE_LIBPNG
// An SDL stream that appends whatever is written to a string.
size_t AppendToString(SDL_RWops* rw, const void* bytes, size_t size, size_t count) {
  auto* out = static_cast<std::string*>(rw->hidden.unknown.data1);
  out->append(static_cast<const char*>(bytes), size * count);
  // SDL counts written objects, not bytes: anything other than count would read as a failed write.
  return count;
}
Sint64 NoSeek(SDL_RWops*, Sint64, int) {
  return -1;
}
Sint64 NoSize(SDL_RWops*) {
  return -1;
}
int NoClose(SDL_RWops*) {
  return 0;
}
#endif

// Takes at most 4 bytes, the first being the highest: 01 E0 gives 1 << 8 | 0xE0 = 480.
uint32_t BigEndian(const unsigned char* p, int bytes) {
  uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v = v << 8 | p[i];
  return v;
}

// The size in a JPEG's first start-of-frame segment.
std::optional<std::pair<int, int>> JpegSize(std::ifstream& in) {
  // Expects the stream just after the two opening bytes FF D8. Each turn reads a segment's marker
  // and length, 4 bytes in all.
  unsigned char marker[4];
  while (in.read(reinterpret_cast<char*>(marker), 4)) {
    if (marker[0] != 0xFF) return std::nullopt;
    const int kind = marker[1];
    const uint32_t length = BigEndian(marker + 2, 2);
    // C4, C8 and CC lie in the same range but are not frame headers, so their bytes must not be
    // taken for a size.
    const bool startOfFrame =
        kind >= 0xC0 && kind <= 0xCF && kind != 0xC4 && kind != 0xC8 && kind != 0xCC;
    if (startOfFrame) {
      unsigned char frame[5];
      if (!in.read(reinterpret_cast<char*>(frame), 5)) return std::nullopt;
      // The frame holds a precision byte, then height, then width: 08 01 E0 02 80 is 640 x 480,
      // returned width first.
      return std::pair<int, int>(static_cast<int>(BigEndian(frame + 3, 2)),
                                 static_cast<int>(BigEndian(frame + 1, 2)));
    }
    // The length counts its own two bytes, which are already read. Below 2 the subtraction would
    // wrap round, as length is unsigned.
    if (length < 2) return std::nullopt;
    in.seekg(length - 2, std::ios::cur);
  }
  return std::nullopt;
}

}  // namespace

bool SavePng(const Picture& picture, const std::filesystem::path& file) {
  if (picture.empty()) {
    Log("Nothing to save as " + file.string() + ": the picture is empty");
    return false;
  }
  SDL_Surface* s = SurfaceOf(picture);
  // A null surface skips the write; the SDL_image error text is SDL's own, so the log line covers
  // both failures.
  bool ok = s && IMG_SavePNG(s, file.c_str()) == 0;
  if (!ok) Log("Cannot write " + file.string() + ": " + IMG_GetError());
  SDL_FreeSurface(s);
  return ok;
}

std::optional<std::string> EncodePng(const Picture& picture) {
  if (picture.empty()) {
    Log("Nothing to encode as PNG: the picture is empty");
    return std::nullopt;
  }
#ifdef DRESSUP_HAVE_LIBPNG
  // libpng's fast setting: a screenshot is encoded about four times faster
  // than at the default level, for files about a quarter larger.
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(picture.width);
  image.height = static_cast<png_uint_32>(picture.height);
  image.format = picture.channels == 4 ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
  image.flags = PNG_IMAGE_FLAG_FAST;
  // The buffer starts at libpng's upper bound for this picture; the write then sets size to the
  // bytes really used, and the resize below cuts off the rest.
  std::string bytes(PNG_IMAGE_PNG_SIZE_MAX(image), '\0');
  png_alloc_size_t size = bytes.size();
  if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, picture.pixels.data(),
                                 picture.width * picture.channels, nullptr)) {
    Log(std::string("Cannot encode a picture as PNG: ") + image.message);
    return std::nullopt;
  }
  bytes.resize(size);
  return bytes;
#else
  std::string bytes;
  SDL_Surface* s = SurfaceOf(picture);
  SDL_RWops* rw = SDL_AllocRW();
  bool ok = false;
  if (s && rw) {
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->size = NoSize;
    rw->seek = NoSeek;
    rw->read = nullptr;
    rw->write = AppendToString;
    rw->close = NoClose;
    // The stream writes into bytes, so bytes must stay in place until the save is over. The 0 in
    // the next call keeps SDL_image from closing the stream, which is freed below.
    rw->hidden.unknown.data1 = &bytes;
    ok = IMG_SavePNG_RW(s, rw, 0) == 0;
  }
  if (!ok) Log(std::string("Cannot encode a picture as PNG: ") + IMG_GetError());
  if (rw) SDL_FreeRW(rw);
  SDL_FreeSurface(s);
  if (!ok) return std::nullopt;
  return bytes;
#endif
}

std::optional<std::pair<int, int>> ImageFileSize(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  unsigned char head[24];
  // Two bytes tell a JPEG apart and leave the stream where JpegSize starts; a PNG needs the other
  // 22 to reach the end of its height field.
  if (!in.read(reinterpret_cast<char*>(head), 2)) return std::nullopt;
  if (head[0] == 0xFF && head[1] == 0xD8) return JpegSize(in);
  // PNG: the signature, then the IHDR chunk with width and height.
  static const unsigned char kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (!in.read(reinterpret_cast<char*>(head + 2), 22) || std::memcmp(head, kPng, 8) != 0 ||
      std::memcmp(head + 12, "IHDR", 4) != 0)
    return std::nullopt;
  uint32_t w = BigEndian(head + 16, 4), h = BigEndian(head + 20, 4);
  // Too large for an int, yet not unknown: -1 makes LoadImageFile refuse the file, while nullopt
  // would let it go on to the decoder.
  if (w > 0x7FFFFFFF || h > 0x7FFFFFFF) return std::pair<int, int>(-1, -1);
  return std::pair<int, int>(static_cast<int>(w), static_cast<int>(h));
}

std::optional<Picture> LoadImageFile(const std::filesystem::path& file, int maxSize) {
  if (auto size = ImageFileSize(file)) {
    auto [w, h] = *size;
    // Both limits apply: 16384 x 4096 is exactly 64 << 20 pixels and passes, 16384 x 4097 does
    // not.
    if (w <= 0 || h <= 0 || w > kMaxDecodedSide || h > kMaxDecodedSide ||
        static_cast<int64_t>(w) * h > kMaxDecodedPixels) {
      Log("Not reading the image " + file.string() + ": its header claims " + std::to_string(w) +
          " x " + std::to_string(h) + " pixels");
      return std::nullopt;
    }
  }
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
    // With maxSize 1000, 4000 x 3000 gives k = 0.25 and 1000 x 750. A 4000 x 1 strip would round
    // to height 0, hence the lower bound of 1.
    float k = static_cast<float>(maxSize) / std::max(w, h);
    w = std::max(1, static_cast<int>(std::lround(w * k)));
    h = std::max(1, static_cast<int>(std::lround(h * k)));
    SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    // Copies alpha as it is; blending onto the empty surface would darken half-transparent pixels.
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
  // Row by row, because a surface's pitch may be wider than w * 4 while Picture has no padding.
  for (int y = 0; y < h; ++y)
    std::memcpy(p.pixels.data() + static_cast<size_t>(y) * w * 4,
                static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                w * 4);
  SDL_FreeSurface(rgba);
  return p;
}

}  // namespace engine::platform
