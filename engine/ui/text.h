#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/platform/graphics.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

enum class VerticalAlign { Top, Middle, Bottom };

// A text label in its object's rect: DejaVu Sans (bold for titles), a size in
// canvas units, alignment inside the rect and optional wrapping at the rect's
// width. A text that would not fit its rect is drawn smaller until it does
// (wrapped labels wrap first, then shrink), so no label ever spills out of
// its box; it shrinks no further than `smallestSize`, and what still does
// not fit there is cut at the end with "…". Labels take no taps by default, so a button's label
// passes its taps to the button.
class Text : public Graphic {
 public:
  Text() = default;
  explicit Text(std::string t, float size = 40, Color c = {0, 0, 0, 1})
      : text(std::move(t)), fontSize(size) {
    color = c;
  }

  std::string text;  // UTF-8
  float fontSize = 40;
  bool bold = false;
  platform::TextAlign align = platform::TextAlign::Center;
  VerticalAlign vertical = VerticalAlign::Middle;
  bool wrap = false;
  // The size (canvas units) fitting stops at; 0 lets a text shrink to the
  // few pixels the renderer can still draw.
  float smallestSize = 0;
  // Labels drawn at one size (the words of a popup's buttons): each shown
  // one is drawn at the smallest size any shown one of them fits at. Shared
  // by the labels of the group.
  std::shared_ptr<std::vector<Ref<Text>>> sameSize;

  // Where the text lands, in the object's local units, and the size it is
  // drawn at after fitting (fontSize, or less when the text had to shrink).
  struct Placement {
    platform::TextBlock block;
    float left = 0, bottom = 0, right = 0, top = 0;
    float drawnSize = 0;
    bool cut = false;  // the end of the text gave way to "…"
  };
  // Renders (or finds) the fitted text; an empty block when there is nothing
  // to draw.
  Placement Place(platform::Graphics& g) { return Place(g, true); }

  void Draw(platform::Graphics& g) override;

 private:
  Placement Place(platform::Graphics& g, bool withGroup);
  // The last fitting, kept while the text, size and box stay the same.
  struct Fitted {
    std::string text;
    int px = 0, wrapPx = 0, boxWidthPx = 0, boxHeightPx = 0;
    bool bold = false;
    platform::TextAlign align = platform::TextAlign::Center;
    int fittedPx = 0;
    std::string shown;  // the text drawn: all of it, or its start and "…"
  };
  Fitted fitted_;
};

}  // namespace engine::ui
