#pragma once
#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/platform/picture.h"
#include "engine/platform/worker_pool.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_FRect;
struct SDL_Texture;
struct SDL_Color;

namespace engine::platform {

class TextureCache;
class Fonts;

constexpr int kCanvasWidth = 1080;
constexpr int kCanvasHeight = 1920;
// The same in canvas units, for laying things out on it.
inline constexpr Vec2 kCanvasSize{static_cast<float>(kCanvasWidth),
                                  static_cast<float>(kCanvasHeight)};

// The corners of a drawn quad in canvas units (origin at the centre, y up),
// in the order: the picture's bottom-left, bottom-right, top-right, top-left.
struct Quad {
  Vec2 p[4];
  friend bool operator==(const Quad&, const Quad&) = default;
  static Quad Box(float left, float bottom, float right, float top) {
    return {{{left, bottom}, {right, bottom}, {right, top}, {left, top}}};
  }
};

// A part of a picture, as fractions of its width and height (v from the top).
struct UvRect {
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
  friend bool operator==(const UvRect&, const UvRect&) = default;
};

enum class TextAlign { Left, Center, Right };

// An axis-aligned box by its smaller and larger corner (any units).
struct Box {
  float x0, y0, x1, y1;
};
// How a drawn box stands to the clip box it is drawn in: inside it (at least
// in part), near it (within half the clip box's size beyond an edge: a list's
// row about to scroll into view) or far from it.
enum class ClipNearness { Inside, Near, Far };
inline ClipNearness NearnessToClip(Box box, Box clip) {
  auto gap = [](float a0, float a1, float c0, float c1) {
    return std::max(c0 - a1, a0 - c1);  // > 0: apart by that much
  };
  const float gx = gap(box.x0, box.x1, clip.x0, clip.x1);
  const float gy = gap(box.y0, box.y1, clip.y0, clip.y1);
  if (gx < 0 && gy < 0) return ClipNearness::Inside;
  const bool nearX = gx <= 0.5f * (clip.x1 - clip.x0), nearY = gy <= 0.5f * (clip.y1 - clip.y0);
  return nearX && nearY ? ClipNearness::Near : ClipNearness::Far;
}

// A block of text rendered once and cached: white glyphs, tinted when drawn.
struct TextBlock {
  SDL_Texture* texture = nullptr;
  int width = 0, height = 0;  // pixels
  std::string key;            // its raster in the cache
};

// The most characters a text block draws: far more than any label of the
// game shows, and a bound on what a stored text (a 16 MB name) costs to draw.
inline constexpr size_t kMaxDrawnCharacters = 1000;
// `utf8` itself when it has at most kMaxDrawnCharacters characters, else its
// first ones followed by an ellipsis.
std::string ShortenedForDrawing(const std::string& utf8);

// Draws on the 1080 x 1920 canvas through the SDL renderer (the GPU in a
// window, SDL's software renderer into a memory surface headless). Pictures
// and text are rasterised at the size they are drawn and cached.
//
// The software renderer is fast only on its direct paths, so draws are shaped
// to take them: a picture is rasterised at exactly the pixel size it is drawn
// at, so that it is copied one to one (a picture whose size changes from frame
// to frame, as in a pulse, reuses rasters at steps of an eighth of an octave
// instead); opaque pictures and fills are copied without blending; and on a
// software target, tinted pictures and translucent fills are blended by our
// own loops, which give SDL's pixels several times faster (a tint is baked
// into a cached copy of the raster instead of modulating every pixel of every
// draw).
//
// The draw calls of a frame are recorded and drawn at its end: a frame whose
// calls are those of the frame before, with no raster come in meanwhile, is
// not drawn again (the canvas shows it already). On a software target, the
// canvas as it stands under the topmost translucent full-screen fill (the
// shade behind a panel) is kept, and a frame drawn over the same calls below
// it starts from that copy.
class Graphics {
 public:
  // The texture cache's memory budget, in bytes. The most any frame of the
  // tour of every screen (scripts/frames.sh) draws from is about 33 MB (the
  // photo studio; an archive entry's popup over the archive about 30 MB), and
  // a frame that also prepares pictures uses up to 46 MB; the rest keeps what
  // lies under a panel and what the loading screen prepares for the next
  // screen's first frames and its panels (about 45 MB for the gameplay
  // screen). At 64 or 48 MB that preparation is partly evicted before the
  // first frame draws it: the dressing screen's stand-ins went from about 85
  // to 115 and 250, the loading screen's from about 75 to 230 and 300.
  static constexpr size_t kCacheBudget = 96u << 20;

  // `softwareTarget` is the memory surface a software renderer draws into,
  // when there is one: translucent fills are then blended straight into it.
  explicit Graphics(SDL_Renderer* renderer, SDL_Surface* softwareTarget = nullptr);
  ~Graphics();
  Graphics(const Graphics&) = delete;
  Graphics& operator=(const Graphics&) = delete;

  // Starts a frame, to be drawn on a canvas cleared to the colour.
  // `again`: the same frame drawn once more (a capture waiting for its
  // rasters), which does not count as a frame of its own for the sizes
  // pictures were drawn at.
  void BeginFrame(Color clear, bool again = false);
  // Ends a frame: draws it unless it is the frame drawn last, unchanged, and
  // says whether it drew. Where there are no worker threads, the rasters
  // asked for are made in a slice of time here.
  bool EndFrame();
  // The next frame is drawn whole, from a clear canvas (the target's pixels
  // were lost, or to compare against).
  void Invalidate();
  // While on, the draw calls draw nothing: a picture's raster is made beside
  // the frame if it is missing, so that it is ready when the picture is drawn
  // at that size. `forFirstFrame`: the pictures of the first frame of what
  // shows next (a screen, a panel about to open), held in the cache until
  // drawn or until FirstFrameDrawn (up to half its budget).
  void SetPreparing(bool on, bool forFirstFrame = false) {
    preparing_ = on;
    preparingFirstFrame_ = on && forFirstFrame;
  }
  // The first frame the pictures were prepared for has been drawn: those it
  // did not draw are no longer held. The log says how many pictures made
  // ahead were dropped undrawn since the last call.
  void FirstFrameDrawn();
  // Rasters made ahead that the cache dropped before anything drew them.
  int droppedUndrawn() const;
  // Frames drawn from the cached layer so far.
  int framesFromLayer() const { return framesFromLayer_; }

  // An asset picture (SVG or PNG; see AssetPath) over a quad, tinted. A
  // missing or unreadable file draws nothing and is logged once. A raster not
  // made yet is made beside the frame (by the worker pool; in the browser, in
  // the idle time of the next frames), and until it is ready the quad shows
  // `placeholder` (transparent: nothing): no frame waits for a picture.
  void DrawPicture(const std::string& assetPath, const Quad& quad, UvRect uv, Color tint,
                   Color placeholder = {0, 0, 0, 0});
  void DrawPicture(const std::shared_ptr<const Picture>& picture, const Quad& quad, UvRect uv,
                   Color tint);
  // Waits for the rasters being made beside the frame, so that the next frame
  // takes them in and draws them (screenshots, tests).
  void WaitForRasters();
  // Other work for the workers that must not hold up a frame (a photograph
  // decoded): queued with the rasters a frame draws; in the browser it runs
  // in the idle time at the end of frames, as they do.
  std::shared_ptr<WorkerPool::Task> RunBesideFrame(std::function<void()> work);
  // Waits for that work, so that the next frame finds it done (checks,
  // tests); false when there was none.
  bool WaitBesideFrame();
  // The rasters being made beside the frame, and all started so far.
  size_t rastersPending() const { return pending_.size(); }
  // Those handed to the workers and not yet taken in.
  int rastersInFlight() const { return rastersInFlight_; }
  int rastersStarted() const { return rastersStarted_; }
  // The rasters (pictures, tinted copies, texts) made in the frame being
  // drawn, which it waited for.
  int rastersMadeInFrame() const { return madeInFrame_; }
  // The pictures the frame drawn last showed as stand-ins (their placeholder,
  // nothing, or a raster of another size) while their rasters were being made.
  int standInsInFrame() const { return standIns_; }
  // Off: a missing raster is made at once, in the frame that draws it (to
  // compare against).
  void SetRastersBesideFrame(bool on) {
    rastersBesideFrame_ = on;
    Invalidate();
  }

  void FillQuad(const Quad& quad, Color color);

  // The draw calls up to EndKept make one kept drawing over the box of
  // `quad`, clipped to it (a saved look in a list: its room and doll). On a
  // software target, once it is drawn with every picture at its own size
  // (no stand-in), the box's pixels before and after are kept, and a later
  // frame that draws the same calls there over the same pixels copies the
  // result back instead of drawing them again. Those shown longest ago go
  // once they pass kKeptBudget bytes, and all of them once a second of
  // drawn frames has shown none.
  void BeginKept(const Quad& quad);
  void EndKept();
  static constexpr size_t kKeptBudget = 16u << 20;
  // Kept drawings copied back instead of drawn so far, and the bytes kept.
  int keptDrawingsCopied() const { return keptCopied_; }
  size_t keptBytes() const { return keptBytes_; }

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

  // Turns the fast paths above off (tints modulated at draw time, everything
  // blended), to check that they draw the same pixels.
  void SetFastPaths(bool on) {
    fastPaths_ = on;
    Invalidate();
  }

  // The cache's memory budget (kCacheBudget unless changed).
  void SetCacheBudget(size_t bytes);
  size_t cacheBytes() const;
  size_t cacheEntries() const;

 private:
  // A recorded draw call.
  struct Command {
    enum class Kind : uint8_t {
      Picture,
      Memory,
      Text,
      Fill,
      PushClip,
      PopClip,
      BeginKept,
      EndKept
    };
    Kind kind = Kind::Fill;
    std::string key;                         // the asset path or the text's raster
    std::shared_ptr<const Picture> picture;  // a picture in memory
    const void* texture = nullptr;           // the text's
    Quad quad{};                             // PushClip: p[0] left-bottom, p[1] right-top
    UvRect uv{};
    Color tint{}, placeholder{};
    friend bool operator==(const Command&, const Command&) = default;
  };
  void Record(Command command);
  // Draws the recorded frame into the canvas, from the cached layer when it
  // holds what lies under the frame's topmost shade.
  void Render();
  void Run(const Command& command);
  // Where the cached layer would end for this frame: after its topmost
  // full-screen translucent fill outside any clip; 0 when there is none.
  size_t LayerEnd() const;
  void RenderPicture(const std::string& assetPath, const Quad& quad, UvRect uv, Color tint,
                     Color placeholder);
  // Has a picture's raster (and the tinted copy drawing it takes) made
  // beside the frame, drawing nothing.
  void PrepareRaster(const std::string& assetPath, const Quad& quad, UvRect uv, Color tint);
  void RenderMemoryPicture(const std::shared_ptr<const Picture>& picture, const Quad& quad,
                           UvRect uv, Color tint);
  void RenderText(const std::string& key, const void* texture, const Quad& quad, Color tint);
  void RenderFill(const Quad& quad, Color color);
  void RenderPushClip(float left, float bottom, float right, float top);
  void RenderPopClip();
  // Draws the kept drawing opening at commands_[begin], or copies its kept
  // pixels back; returns the index of its end.
  size_t RenderKept(size_t begin);

  struct Raster;
  // The raster an asset picture drawn over `quad` is drawn from.
  Raster PictureRaster(const std::string& assetPath, const Quad& quad, UvRect uv, bool besideFrame);
  Raster FileRaster(const std::string& assetPath, float drawnWidth, float drawnHeight,
                    int exactWidth, int exactHeight, bool besideFrame = false);
  void DrawRaster(const Raster& raster, const Quad& quad, UvRect uv, Color tint);
  void TakeFinishedRasters();
  void GiveBackFreedMemory();
  // Records the size a picture is drawn at in this frame, as drawing it does
  // (for pictures the cached layer holds).
  void NoteDrawnSize(const std::string& assetPath, const Quad& quad, UvRect uv);
  // Makes a raster beside the frame (with `tint` baked in, if given).
  void StartRaster(const std::string& key, std::function<SDL_Surface*()> source,
                   const SDL_Color* tint = nullptr);
  // Hands the pending raster to the workers unless it is under way already.
  void Submit(const std::string& key);
  void ApplyClip();
  bool BlendIntoTarget(const SDL_FRect& box, Color color);
  // Pixels (see PixelsView) drawn one to one into the software target.
  bool BlitIntoTarget(const struct PixelsView& pixels, const SDL_FRect& box, int flip, UvRect uv,
                      uint8_t alpha);
  bool ClippedAway() const;  // the clip box is empty

  SDL_Renderer* renderer_;
  SDL_Surface* target_;
  std::unique_ptr<WorkerPool> workers_;
  std::vector<std::weak_ptr<WorkerPool::Task>>
      besideFrame_;  // RunBesideFrame's, not yet waited for
  std::unique_ptr<TextureCache> cache_;
  std::unique_ptr<Fonts> fonts_;
  struct Clip {
    int x0, y0, x1, y1;  // pixels, x1/y1 exclusive
    friend bool operator==(const Clip&, const Clip&) = default;
  };
  std::vector<Clip> clips_;
  void PushPixelClip(Clip clip);
  // The canvas's pixels in a region, row by row, and back.
  std::vector<uint32_t> RegionPixels(const Clip& region);
  void SetRegionPixels(const Clip& region, const std::vector<uint32_t>& pixels);
  struct KeptDrawing {
    Clip region;                  // the pixels kept: the box within its clip
    std::vector<Command> calls;   // BeginKept to the call before EndKept
    std::vector<uint32_t> under;  // the region before the calls drew
    std::vector<uint32_t> drawn;  // and after
    uint64_t lastFrame = 0;       // the frame that showed it last
  };
  std::vector<KeptDrawing> kept_;
  size_t keptBytes_ = 0;
  uint64_t keptShownFrame_ = 0;  // the last frame drawn with a kept drawing in it
  // Kept drawings no frame has shown for a while (a list closed) go.
  void ReleaseUnshownKept();
  int keptCopied_ = 0;
  // Pictures drawn from a raster of another size than theirs, so far.
  int notExact_ = 0;
  bool fastPaths_ = true;
  bool rastersBesideFrame_ = true;
  // Rasters being made beside the frame, by cache key.
  struct PendingRaster;
  std::unordered_map<std::string, std::unique_ptr<PendingRaster>> pending_;
  // Prepared rasters not handed to the workers yet, in the order asked, and
  // the rasters handed over and not yet taken in.
  static constexpr int kMostPreparedInFlight = 8;
  std::deque<std::string> waitingTurn_;
  int rastersInFlight_ = 0;
  // The key of the raster each picture was last drawn from.
  std::unordered_map<std::string, std::string> lastDrawn_;
  uint64_t frame_ = 0;
  int madeInFrame_ = 0;
  int standIns_ = 0;
  int rastersStarted_ = 0;
  // The bytes of the workers' pixels freed so far, and of those and the
  // cache's rasters when memory was last given back to the system.
  size_t workersPixelsFreed_ = 0, freedAtGiveBack_ = 0;
  std::shared_ptr<WorkerPool::Task> givingBack_;  // the last hand-back, if under way
  // This frame's draw calls and those of the frame drawn last.
  std::vector<Command> commands_, drawn_;
  Color clear_{0, 0, 0, 1};
  bool dirty_ = true;  // the canvas no longer shows drawn_ (rasters came in, ...)
  // The frame being drawn drew a picture at a size it may not draw at again
  // over the same calls.
  bool provisional_ = false;
  bool preparing_ = false;
  bool preparingFirstFrame_ = false;
  int droppedLogged_ = 0;  // droppedUndrawn() when the log last said it
  // While preparing, the tint whose copy of the raster is made too.
  std::optional<Color> prepareTint_;
  bool again_ = false;  // the frame being drawn is the last one drawn once more
  // The frame drawn last drew every picture from its own raster.
  bool lastFrameWhole_ = false;
  // The cached layer: the canvas after the first layerEnd_ calls of layerCalls_.
  SDL_Surface* layer_ = nullptr;
  size_t layerEnd_ = 0;
  int framesFromLayer_ = 0;
  std::vector<Command> layerCalls_;
  // The pixel sizes each picture is drawn at in this frame and was drawn at
  // in the two frames before (empty past a frame it was not drawn in).
  struct SizeHistory {
    uint64_t frame = 0;
    std::vector<std::pair<int, int>> now, before, older;
  };
  // The raster a picture is drawn from: its exact size; a stepped size while
  // its size changes (`passing`: the next frame may find it at rest); a
  // stepped size, drawn turned or in part.
  enum class SizeKind { exact, passing, stepped };
  static SizeKind SteadySize(SizeHistory& history, uint64_t frame, std::pair<int, int> size);
  std::unordered_map<std::string, SizeHistory> sizesAsked_;
};

// Canvas point <-> canvas pixel (top-left origin, y down).
inline float CanvasToPixelX(float x) {
  return x + kCanvasWidth * 0.5f;
}
inline float CanvasToPixelY(float y) {
  return kCanvasHeight * 0.5f - y;
}

}  // namespace engine::platform
