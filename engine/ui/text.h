#pragma once
#include <string>

#include "engine/platform/graphics.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

enum class VerticalAlign { Top, Middle, Bottom };

// A text label in its object's rect: DejaVu Sans (bold for titles), a size in
// canvas units, alignment inside the rect and optional wrapping at the rect's
// width. Labels take no taps by default, so a button's label passes its taps
// to the button.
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

  void Draw(platform::Graphics& g) override;
};

}  // namespace engine::ui
