#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/platform/picture.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine::platform {

class TextureCache;
class Fonts;

constexpr int kCanvasWidth = 1080;
constexpr int kCanvasHeight = 1920;

// The corners of a drawn quad in canvas units (origin at the centre, y up),
// in the order: the picture's bottom-left, bottom-right, top-right, top-left.
struct Quad {
  Vec2 p[4];
  static Quad Box(float left, float bottom, float right, float top) {
    return {{{left, bottom}, {right, bottom}, {right, top}, {left, top}}};
  }
};

// A part of a picture, as fractions of its width and height (v from the top).
struct UvRect {
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

enum class TextAlign { Left, Center, Right };

// A block of text rendered once and cached: white glyphs, tinted when drawn.
struct TextBlock {
  SDL_Texture* texture = nullptr;
  int width = 0, height = 0;  // pixels
};

// Draws on the 1080 x 1920 canvas through the SDL renderer (the GPU in a
// window, SDL's software renderer into a memory surface headless). Pictures
// and text are rasterised at the size they are drawn and cached.
// The most characters a text block draws: far more than any label of the
// game shows, and a bound on what a stored text (a 16 MB name) costs to draw.
inline constexpr size_t kMaxDrawnCharacters = 1000;
// `utf8` itself when it has at most kMaxDrawnCharacters characters, else its
// first ones followed by an ellipsis.
std::string ShortenedForDrawing(const std::string& utf8);

class Graphics {
 public:
  // The texture cache's memory budget, in bytes.
  static constexpr size_t kCacheBudget = 96u << 20;

  explicit Graphics(SDL_Renderer* renderer);
  ~Graphics();
  Graphics(const Graphics&) = delete;
  Graphics& operator=(const Graphics&) = delete;

  // Starts a frame: clears the canvas to the colour and resets the clip.
  void BeginFrame(Color clear);

  // An asset picture (SVG or PNG; see AssetPath) over a quad, tinted. A
  // missing or unreadable file draws nothing and is logged once.
  void DrawPicture(const std::string& assetPath, const Quad& quad, UvRect uv, Color tint);
  void DrawPicture(const std::shared_ptr<const Picture>& picture, const Quad& quad, UvRect uv,
                   Color tint);
  void FillQuad(const Quad& quad, Color color);

  // Renders (or finds) a block of text; wrapWidth 0 breaks lines only at
  // line feeds. Empty text gives an empty block. A text longer than
  // kMaxDrawnCharacters is drawn shortened (see ShortenedForDrawing).
  TextBlock Text(const std::string& utf8, int pixelSize, bool bold, int wrapWidth, TextAlign align);
  void DrawText(const TextBlock& block, const Quad& quad, Color tint);

  // Limits drawing to an axis-aligned canvas box (nested boxes intersect).
  void PushClip(float left, float bottom, float right, float top);
  void PopClip();

  // The natural size of an asset picture in its own units; (0, 0) when it
  // cannot be read.
  Vec2 PictureSize(const std::string& assetPath);

  // The cache's memory budget (kCacheBudget unless changed).
  void SetCacheBudget(size_t bytes);
  size_t cacheBytes() const;
  size_t cacheEntries() const;

 private:
  SDL_Texture* FileTexture(const std::string& assetPath, float drawnWidth, float drawnHeight);
  void DrawTexture(SDL_Texture* texture, const Quad& quad, UvRect uv, Color tint);
  void ApplyClip();
  bool ClippedAway() const;  // the clip box is empty

  SDL_Renderer* renderer_;
  std::unique_ptr<TextureCache> cache_;
  std::unique_ptr<Fonts> fonts_;
  struct Clip {
    int x0, y0, x1, y1;  // pixels, x1/y1 exclusive
  };
  std::vector<Clip> clips_;
};

// Canvas point <-> canvas pixel (top-left origin, y down).
inline float CanvasToPixelX(float x) {
  return x + kCanvasWidth * 0.5f;
}
inline float CanvasToPixelY(float y) {
  return kCanvasHeight * 0.5f - y;
}

}  // namespace engine::platform
