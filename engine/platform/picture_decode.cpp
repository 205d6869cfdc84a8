// Decoding pictures that come from outside the game (the player's pictures
// folder): only PNG and JPEG, known by their first bytes whatever the file's
// name, their size read from the header before anything is decoded, and the
// decoders held to limits on dimensions, chunk sizes, memory and scans, so
// that no file can make a decode loop, take gigabytes or run for long.
#include <SDL.h>
#include <SDL_image.h>
#ifdef DRESSUP_HAVE_LIBPNG
#include <png.h>
#endif
#ifdef DRESSUP_HAVE_LIBJPEG
#include <jpeglib.h>
#endif

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstring>

#include "engine/core/log.h"
#include "engine/platform/picture.h"

namespace engine::platform {
namespace {

const unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

uint32_t BigEndian(const unsigned char* p, int bytes) {
  uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v = v << 8 | p[i];
  return v;
}

const unsigned char* Bytes(std::string_view bytes) {
  return reinterpret_cast<const unsigned char*>(bytes.data());
}

// The size in a JPEG's first start-of-frame segment.
std::optional<std::pair<int, int>> JpegSize(std::string_view bytes) {
  const unsigned char* p = Bytes(bytes);
  size_t at = 2;  // after the start-of-image marker
  while (at + 4 <= bytes.size()) {
    if (p[at] != 0xFF) return std::nullopt;
    const int kind = p[at + 1];
    if (kind == 0xFF) {  // a fill byte before the marker
      ++at;
      continue;
    }
    const uint32_t length = BigEndian(p + at + 2, 2);
    const bool startOfFrame =
        kind >= 0xC0 && kind <= 0xCF && kind != 0xC4 && kind != 0xC8 && kind != 0xCC;
    if (startOfFrame) {
      if (at + 9 > bytes.size()) return std::nullopt;
      return std::pair<int, int>(static_cast<int>(BigEndian(p + at + 7, 2)),
                                 static_cast<int>(BigEndian(p + at + 5, 2)));
    }
    if (length < 2) return std::nullopt;
    at += 2 + length;
  }
  return std::nullopt;
}

// Nearest-pixel scaling fed with source rows from the top, so that a decoder
// need not hold the whole picture: it samples as SDL's scaling blit does (in
// 16.16 steps, from the middle of the first step), so that a picture scaled
// while it decodes equals one decoded whole and then scaled.
class RowSampler {
 public:
  RowSampler(int fromWidth, int fromHeight, int toWidth, int toHeight)
      : fromWidth_(fromWidth),
        stepX_((static_cast<uint32_t>(fromWidth) << 16) / static_cast<uint32_t>(toWidth)),
        stepY_((static_cast<uint32_t>(fromHeight) << 16) / static_cast<uint32_t>(toHeight)),
        atY_(stepY_ / 2) {
    picture_.width = toWidth;
    picture_.height = toHeight;
    picture_.channels = 4;
    picture_.pixels.resize(static_cast<size_t>(toWidth) * toHeight * 4);
  }
  // Source row `y` (RGBA, rows given in order): every output row it makes.
  void Take(int y, const uint8_t* row) {
    while (row_ < picture_.height && static_cast<int>(atY_ >> 16) == y) {
      uint8_t* out = picture_.pixels.data() + static_cast<size_t>(row_) * picture_.width * 4;
      uint32_t atX = stepX_ / 2;
      for (int x = 0; x < picture_.width; ++x, atX += stepX_)
        std::memcpy(out + static_cast<size_t>(x) * 4,
                    row + static_cast<size_t>(std::min<int>(atX >> 16, fromWidth_ - 1)) * 4, 4);
      ++row_;
      atY_ += stepY_;
    }
  }
  Picture Finish() { return std::move(picture_); }

 private:
  int fromWidth_;
  uint32_t stepX_, stepY_, atY_;
  int row_ = 0;
  Picture picture_;
};

// RGBA rows scaled down to `size`.
Picture Scaled(const Picture& rgba, std::pair<int, int> size) {
  if (size.first == rgba.width && size.second == rgba.height) return rgba;
  RowSampler sampler(rgba.width, rgba.height, size.first, size.second);
  for (int y = 0; y < rgba.height; ++y)
    sampler.Take(y, rgba.pixels.data() + static_cast<size_t>(y) * rgba.width * 4);
  return sampler.Finish();
}

#ifdef DRESSUP_HAVE_LIBPNG
// The largest ancillary chunk libpng keeps in memory (a text or a colour
// profile), and the most of them: the pixels alone are bounded by the size.
constexpr png_alloc_size_t kMaxPngChunkBytes = 8u << 20;
constexpr png_uint_32 kMaxPngCachedChunks = 128;

struct PngInput {
  std::string_view bytes;
  size_t at = 0;
  std::string error;
};

void PngRead(png_structp png, png_bytep out, png_size_t size) {
  auto* in = static_cast<PngInput*>(png_get_io_ptr(png));
  if (size > in->bytes.size() - in->at) png_error(png, "the file ends early");
  std::memcpy(out, in->bytes.data() + in->at, size);
  in->at += size;
}

void PngFail(png_structp png, png_const_charp message) {
  static_cast<PngInput*>(png_get_error_ptr(png))->error = message;
  png_longjmp(png, 1);
}
void PngWarn(png_structp, png_const_charp) {}

std::optional<Picture> DecodePng(std::string_view bytes, int maxWidth, int maxHeight,
                                 std::string& why) {
  PngInput input{bytes, 0, {}};
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &input, PngFail, PngWarn);
  if (!png) return std::nullopt;
  png_infop info = png_create_info_struct(png);
  // Kept out of the jump's way: what the decode holds when libpng fails.
  Picture picture;
  std::vector<uint8_t> row;
  std::vector<png_bytep> rows;
  std::optional<RowSampler> sampler;
  if (!info || setjmp(png_jmpbuf(png))) {
    why = input.error.empty() ? "libpng could not start" : input.error;
    png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    return std::nullopt;
  }
  png_set_read_fn(png, &input, PngRead);
  // Only the chunks that make the pixels are read; every other one is passed
  // over without being held in memory (libpng would allocate a text chunk's
  // declared length before reading it).
  static const png_byte kPassedOver[] =
      "bKGD\0cHRM\0eXIf\0gAMA\0hIST\0iCCP\0iTXt\0oFFs\0"
      "pCAL\0pHYs\0sBIT\0sCAL\0sPLT\0sRGB\0tEXt\0tIME\0zTXt";
  png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, 0);
  png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, kPassedOver,
                              static_cast<int>(sizeof kPassedOver / 5));
  png_set_user_limits(png, kMaxDecodedSide, kMaxDecodedSide);
  png_set_chunk_malloc_max(png, kMaxPngChunkBytes);
  png_set_chunk_cache_max(png, kMaxPngCachedChunks);
  png_read_info(png, info);
  const png_uint_32 w = png_get_image_width(png, info), h = png_get_image_height(png, info);
  if (static_cast<int64_t>(w) * h > kMaxDecodedPixels) png_error(png, "too many pixels");
  const bool interlaced = png_get_interlace_type(png, info) != PNG_INTERLACE_NONE;
  // Every kind of PNG to 8-bit RGBA.
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  if (png_get_rowbytes(png, info) != static_cast<size_t>(w) * 4)
    png_error(png, "an unexpected pixel layout");
  const auto size = FittedSize(static_cast<int>(w), static_cast<int>(h), maxWidth, maxHeight);
  const bool scaled = size != std::pair<int, int>(static_cast<int>(w), static_cast<int>(h));
  if (scaled && !interlaced) {
    // Row by row into the sampler: a large photograph shown small never
    // lies in memory whole.
    sampler.emplace(static_cast<int>(w), static_cast<int>(h), size.first, size.second);
    row.resize(static_cast<size_t>(w) * 4);
    for (png_uint_32 y = 0; y < h; ++y) {
      png_read_row(png, row.data(), nullptr);
      sampler->Take(static_cast<int>(y), row.data());
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return sampler->Finish();
  }
  picture.width = static_cast<int>(w);
  picture.height = static_cast<int>(h);
  picture.channels = 4;
  picture.pixels.resize(static_cast<size_t>(w) * h * 4);
  rows.resize(h);
  for (png_uint_32 y = 0; y < h; ++y)
    rows[y] = picture.pixels.data() + static_cast<size_t>(y) * w * 4;
  png_read_image(png, rows.data());
  png_destroy_read_struct(&png, &info, nullptr);
  return scaled ? Scaled(picture, size) : picture;
}
#endif

#ifdef DRESSUP_HAVE_LIBJPEG
// The memory libjpeg may use beside the pixels, and the most scans a
// progressive file may have (each scan is a pass over the whole picture).
constexpr long kMaxJpegWorkBytes = 256l << 20;
constexpr int kMaxJpegScans = 100;

struct JpegErrors {
  jpeg_error_mgr manager;
  jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

void JpegFail(j_common_ptr jpeg) {
  auto* errors = reinterpret_cast<JpegErrors*>(jpeg->err);
  jpeg->err->format_message(jpeg, errors->message);
  std::longjmp(errors->jump, 1);
}
void JpegQuiet(j_common_ptr, int) {}

void JpegProgress(j_common_ptr jpeg) {
  auto* d = reinterpret_cast<j_decompress_ptr>(jpeg);
  if (d->input_scan_number > kMaxJpegScans) {
    auto* errors = reinterpret_cast<JpegErrors*>(jpeg->err);
    std::snprintf(errors->message, sizeof errors->message, "more than %d scans", kMaxJpegScans);
    std::longjmp(errors->jump, 1);
  }
}

std::optional<Picture> DecodeJpeg(std::string_view bytes, int maxWidth, int maxHeight,
                                  std::string& why) {
  jpeg_decompress_struct jpeg{};
  JpegErrors errors{};
  jpeg_progress_mgr progress{};
  std::vector<uint8_t> row;
  std::optional<RowSampler> sampler;
  jpeg.err = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = JpegFail;
  errors.manager.emit_message = JpegQuiet;
  if (setjmp(errors.jump)) {
    why = errors.message;
    jpeg_destroy_decompress(&jpeg);
    return std::nullopt;
  }
  jpeg_create_decompress(&jpeg);
  jpeg.mem->max_memory_to_use = kMaxJpegWorkBytes;
  progress.progress_monitor = JpegProgress;
  jpeg.progress = &progress;
  jpeg_mem_src(&jpeg, Bytes(bytes), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&jpeg, TRUE);
  if (jpeg.image_width > static_cast<JDIMENSION>(kMaxDecodedSide) ||
      jpeg.image_height > static_cast<JDIMENSION>(kMaxDecodedSide) ||
      static_cast<int64_t>(jpeg.image_width) * jpeg.image_height > kMaxDecodedPixels) {
    std::snprintf(errors.message, sizeof errors.message, "too many pixels");
    std::longjmp(errors.jump, 1);
  }
  // libjpeg scales by eighths while it decodes: the smallest that still
  // covers the size shown, so that a thumbnail of a large photo never holds
  // it whole; the rows it gives are then sampled down to that size.
  const auto [toWidth, toHeight] = FittedSize(
      static_cast<int>(jpeg.image_width), static_cast<int>(jpeg.image_height), maxWidth, maxHeight);
  jpeg.scale_num = 8;
  jpeg.scale_denom = 8;
  while (jpeg.scale_num > 1 &&
         jpeg.image_width * (jpeg.scale_num - 1) / 8 >= static_cast<JDIMENSION>(toWidth) &&
         jpeg.image_height * (jpeg.scale_num - 1) / 8 >= static_cast<JDIMENSION>(toHeight))
    --jpeg.scale_num;
  jpeg.out_color_space = JCS_EXT_RGBA;
  jpeg_start_decompress(&jpeg);
  sampler.emplace(static_cast<int>(jpeg.output_width), static_cast<int>(jpeg.output_height),
                  std::min(toWidth, static_cast<int>(jpeg.output_width)),
                  std::min(toHeight, static_cast<int>(jpeg.output_height)));
  row.resize(static_cast<size_t>(jpeg.output_width) * 4);
  while (jpeg.output_scanline < jpeg.output_height) {
    const int y = static_cast<int>(jpeg.output_scanline);
    JSAMPROW rowPointer = row.data();
    jpeg_read_scanlines(&jpeg, &rowPointer, 1);
    sampler->Take(y, row.data());
  }
  jpeg_finish_decompress(&jpeg);
  jpeg_destroy_decompress(&jpeg);
  return sampler->Finish();
}
#endif

// Without the libraries (the browser build): SDL_image's decoder of the one
// format the bytes were found to be, from memory.
std::optional<Picture> DecodeWithSdl(std::string_view bytes, const char* type, std::string& why) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* loaded = rw ? IMG_LoadTyped_RW(rw, 1, type) : nullptr;
  SDL_Surface* rgba =
      loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
  SDL_FreeSurface(loaded);
  if (!rgba) {
    why = IMG_GetError();
    return std::nullopt;
  }
  Picture p;
  p.width = rgba->w;
  p.height = rgba->h;
  p.channels = 4;
  p.pixels.resize(static_cast<size_t>(p.width) * p.height * 4);
  for (int y = 0; y < p.height; ++y)
    std::memcpy(p.pixels.data() + static_cast<size_t>(y) * p.width * 4,
                static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                static_cast<size_t>(p.width) * 4);
  SDL_FreeSurface(rgba);
  return p;
}

}  // namespace

PictureKind KindOf(std::string_view bytes) {
  if (bytes.size() >= 8 && std::memcmp(bytes.data(), kPngSignature, 8) == 0)
    return PictureKind::Png;
  if (bytes.size() >= 3 && Bytes(bytes)[0] == 0xFF && Bytes(bytes)[1] == 0xD8 &&
      Bytes(bytes)[2] == 0xFF)
    return PictureKind::Jpeg;
  return PictureKind::Other;
}

std::optional<std::pair<int, int>> PictureSize(std::string_view bytes) {
  switch (KindOf(bytes)) {
    case PictureKind::Png: {
      // The signature, then the IHDR chunk with width and height.
      if (bytes.size() < 24 || std::memcmp(bytes.data() + 12, "IHDR", 4) != 0) return std::nullopt;
      const uint32_t w = BigEndian(Bytes(bytes) + 16, 4), h = BigEndian(Bytes(bytes) + 20, 4);
      if (w > 0x7FFFFFFF || h > 0x7FFFFFFF) return std::pair<int, int>(-1, -1);
      return std::pair<int, int>(static_cast<int>(w), static_cast<int>(h));
    }
    case PictureKind::Jpeg:
      return JpegSize(bytes);
    case PictureKind::Other:
      break;
  }
  return std::nullopt;
}

std::pair<int, int> FittedSize(int width, int height, int maxWidth, int maxHeight) {
  const bool fitsWide = maxWidth <= 0 || width <= maxWidth;
  const bool fitsHigh = maxHeight <= 0 || height <= maxHeight;
  if (fitsWide && fitsHigh) return {width, height};
  const float kWide = fitsWide ? 1.0f : static_cast<float>(maxWidth) / static_cast<float>(width);
  const float kHigh = fitsHigh ? 1.0f : static_cast<float>(maxHeight) / static_cast<float>(height);
  const float k = std::min(kWide, kHigh);
  return {std::max(1, static_cast<int>(std::lround(static_cast<float>(width) * k))),
          std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * k)))};
}

std::optional<Picture> DecodePicture(std::string_view bytes, int maxWidth, int maxHeight,
                                     std::string& why) {
  const PictureKind kind = KindOf(bytes);
  if (kind == PictureKind::Other) {
    why = "it is not a PNG or JPEG picture";
    return std::nullopt;
  }
  const auto size = PictureSize(bytes);
  if (!size) {
    why = "its header cannot be read";
    return std::nullopt;
  }
  const auto [w, h] = *size;
  if (w <= 0 || h <= 0 || w > kMaxDecodedSide || h > kMaxDecodedSide ||
      static_cast<int64_t>(w) * h > kMaxDecodedPixels) {
    why = "its header claims " + std::to_string(w) + " x " + std::to_string(h) + " pixels";
    return std::nullopt;
  }
#ifdef DRESSUP_HAVE_LIBPNG
  if (kind == PictureKind::Png) return DecodePng(bytes, maxWidth, maxHeight, why);
#endif
#ifdef DRESSUP_HAVE_LIBJPEG
  if (kind == PictureKind::Jpeg) return DecodeJpeg(bytes, maxWidth, maxHeight, why);
#endif
  auto decoded = DecodeWithSdl(bytes, kind == PictureKind::Png ? "PNG" : "JPG", why);
  if (!decoded) return std::nullopt;
  return Scaled(*decoded, FittedSize(decoded->width, decoded->height, maxWidth, maxHeight));
}

}  // namespace engine::platform
