#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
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

// Width and height as a PNG or JPEG file's header states them, read without
// decoding the picture; nullopt for other files and unreadable headers.
std::optional<std::pair<int, int>> ImageFileSize(const std::filesystem::path& file);

// The largest picture a file may decode to: its header is checked first, so
// that a file claiming a huge size is refused before any pixel is decoded.
constexpr int kMaxDecodedSide = 16384;
constexpr int64_t kMaxDecodedPixels = 64ll << 20;

// Reads a PNG (or any format SDL_image knows) as RGBA, scaled down so that its
// longer side is at most maxSize (0: no limit). Empty when it cannot be read,
// or when its header claims more than the limits above.
std::optional<Picture> LoadImageFile(const std::filesystem::path& file, int maxSize = 0);

}  // namespace engine::platform
