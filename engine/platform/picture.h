#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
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

// Reads a PNG (or any format SDL_image knows) as RGBA, scaled down so that its
// longer side is at most maxSize (0: no limit). Empty when it cannot be read.
std::optional<Picture> LoadImageFile(const std::filesystem::path& file, int maxSize = 0);

}  // namespace engine::platform
