#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::platform {

// A picture in memory: rows top to bottom, 3 (RGB) or 4 (RGBA) bytes a pixel.
struct Picture {
  int width = 0;
  int height = 0;
  int channels = 3;
  std::vector<uint8_t> pixels;

  bool empty() const { return width <= 0 || height <= 0; }
  const uint8_t* At(int x, int y) const {
    return pixels.data() + (static_cast<size_t>(y) * width + x) * channels;
  }
};

// Writes a picture as PNG; false (and a log line) when it cannot.
bool SavePng(const Picture& picture, const std::filesystem::path& file);

// The picture as PNG file bytes; nullopt (and a log line) when it cannot.
std::optional<std::string> EncodePng(const Picture& picture);

// The two kinds of picture the game reads, known by their first bytes.
enum class PictureKind { Png, Jpeg, Other };
PictureKind KindOf(std::string_view bytes);

// Width and height as a PNG or JPEG header states them, read without
// decoding the picture; nullopt for other bytes and unreadable headers.
std::optional<std::pair<int, int>> PictureSize(std::string_view bytes);

// The largest picture a file may decode to: its header is checked first, so
// that a file claiming a huge size is refused before any pixel is decoded.
constexpr int kMaxDecodedSide = 16384;
constexpr int64_t kMaxDecodedPixels = 64ll << 20;

// The size a picture of width x height pixels takes to fit inside a box of
// maxWidth x maxHeight, keeping its shape (0: no limit that way); never
// larger than the picture.
std::pair<int, int> FittedSize(int width, int height, int maxWidth, int maxHeight);

// Decodes PNG or JPEG bytes (whatever the file was called) as RGBA, scaled
// down to fit maxWidth x maxHeight (see FittedSize) while it decodes, so that
// a large picture shown small never lies in memory whole. Anything else, a
// header past the limits above or a damaged picture gives nullopt, and `why`
// says which. The decoders work within bounds: libpng's limits on
// dimensions and chunk sizes, libjpeg's on memory and scans, and reads that
// stop at the end of the bytes.
std::optional<Picture> DecodePicture(std::string_view bytes, int maxWidth, int maxHeight,
                                     std::string& why);
// The same with the longer side at most maxSize (0: no limit).
inline std::optional<Picture> DecodePicture(std::string_view bytes, int maxSize, std::string& why) {
  return DecodePicture(bytes, maxSize, maxSize, why);
}

// Reads one of the game's own picture files (a screenshot it wrote) as
// DecodePicture does; pictures from the player's folders are read through
// services::Gallery, by the rules for files from outside.
std::optional<Picture> LoadImageFile(const std::filesystem::path& file, int maxSize = 0);

}  // namespace engine::platform
