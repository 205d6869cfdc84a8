/*
 * Turns pictures in memory into PNG, as a file or as bytes, and reads picture files back through
 * DecodePicture. Saving to a file goes through an SDL surface laid over the picture's own pixels.
 * Encoding to bytes uses libpng directly when it is built in, and otherwise the same kind of
 * surface with an SDL stream that writes into a string. Failures are logged here and reach the
 * caller as false or nullopt.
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
#include <iterator>

#include "engine/core/log.h"

namespace engine::platform {

namespace {

// The surface borrows the picture's pixels instead of copying them, so it must be freed before the
// picture goes away or its vector reallocates. Rows are packed without padding: an RGB picture 100
// pixels wide has a pitch of 300 bytes. The const_cast is there because SDL takes a mutable
// pointer; the savers only read.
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
  // SDL's write callback reports objects written, not bytes; anything below `count` would signal a
  // failure.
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

}  // namespace

bool SavePng(const Picture& picture, const std::filesystem::path& file) {
  if (picture.empty()) {
    Log("Nothing to save as " + file.string() + ": the picture is empty");
    return false;
  }
  SDL_Surface* s = SurfaceOf(picture);
  // A surface that could not be made skips the save, and the log line still has the reason, as
  // IMG_GetError reads SDL's own error text.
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
  // Room for the largest PNG this image could give, so one call is enough. `size` goes in as the
  // capacity and comes back as the bytes written, to which the string is then cut.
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
    rw->hidden.unknown.data1 = &bytes;
    // The 0 leaves the stream open for the caller, so it is freed below whether or not the save
    // worked. `bytes` has to outlive it, as the stream holds its address.
    ok = IMG_SavePNG_RW(s, rw, 0) == 0;
  }
  if (!ok) Log(std::string("Cannot encode a picture as PNG: ") + IMG_GetError());
  if (rw) SDL_FreeRW(rw);
  SDL_FreeSurface(s);
  if (!ok) return std::nullopt;
  return bytes;
#endif
}

std::optional<Picture> LoadImageFile(const std::filesystem::path& file, int maxSize) {
  std::ifstream in(file, std::ios::binary);
  if (!in.is_open()) {
    Log("Cannot read the image " + file.string() + ": it cannot be opened");
    return std::nullopt;
  }
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string why;
  // The kind is judged from the bytes, not the file's extension, and `why` carries the decoder's
  // reason into the log.
  auto picture = DecodePicture(bytes, maxSize, why);
  if (!picture) Log("Cannot read the image " + file.string() + ": " + why);
  return picture;
}

}  // namespace engine::platform
