#pragma once
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"

namespace scenes {

// The parts the placeholder screens share.
namespace palette {
constexpr engine::Color kBackground{0.99f, 0.86f, 0.92f, 1};
constexpr engine::Color kTitle{0.55f, 0.12f, 0.38f, 1};
constexpr engine::Color kBarBack{0.45f, 0.2f, 0.35f, 1};
constexpr engine::Color kBarFill{1.0f, 0.55f, 0.75f, 1};
}  // namespace palette

// The full-canvas object every screen draws under ("Canvas"), with its
// background.
engine::GameObject& AddCanvas(engine::GameObject& root,
                              engine::Color background = palette::kBackground);
void AddTitle(engine::GameObject& canvas, const std::string& text, float y);
// A progress bar: a dark track and the bar image ("Bar") authored empty.
engine::ui::Image& AddProgressBar(engine::GameObject& canvas, float y);

}  // namespace scenes
