#include "scenes/kit.h"

#include "engine/ui/builders.h"
#include "engine/ui/text.h"

namespace scenes {
using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace ui = engine::ui;

GameObject& AddCanvas(GameObject& root, Color background) {
  GameObject& canvas = ui::AddRectObject(root, "Canvas", {0, 0}, {1080, 1920});
  ui::Image& bg = ui::AddBox(canvas, "Background", {0, 0}, {1080, 1920}, background);
  bg.acceptsTaps = false;
  return canvas;
}

void AddTitle(GameObject& canvas, const std::string& text, float y) {
  ui::AddText(canvas, "Title", {0, y}, {1000, 160}, text, 96, palette::kTitle, true);
}

ui::Image& AddProgressBar(GameObject& canvas, float y) {
  ui::AddBox(canvas, "BarTrack", {0, y}, {760, 56}, palette::kBarBack).acceptsTaps = false;
  ui::Image& bar = ui::AddBox(canvas, "Bar", {0, y}, {740, 36}, palette::kBarFill);
  bar.acceptsTaps = false;
  bar.fillAmount = 0;
  return bar;
}

}  // namespace scenes
