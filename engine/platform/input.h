#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine::platform {

// Keys the interface reacts to; everything else arrives as Other. The
// gamepad's D-pad and stick arrive as the arrows, its A as Return, its B as
// Back; Shift+Tab as BackTab.
enum class Key {
  Other,
  Backspace,
  Return,
  Space,
  Escape,
  Back,
  Up,
  Down,
  Left,
  Right,
  Tab,
  BackTab
};

// The keys and gamepad buttons Platform::PressKey and PressPadButton (and
// the play scripts' key and pad commands) know by name.
inline constexpr std::string_view kKeyNames[] = {
    "Escape", "Return", "Enter", "Space",     "Tab",  "Shift+Tab", "Up",
    "Down",   "Left",   "Right", "Backspace", "Back", "F11",       "Alt+Return"};
inline constexpr std::string_view kPadButtonNames[] = {
    "A", "B", "Up", "Down", "Left", "Right", "StickUp", "StickDown", "StickLeft", "StickRight"};

// One input event, positions in canvas units (origin at the centre, y up).
struct InputEvent {
  enum class Type { PointerDown, PointerMove, PointerUp, Wheel, KeyDown, Text };
  Type type = Type::PointerMove;
  int64_t pointer = 0;   // mouse: 0; touch: the finger's id + 1
  Vec2 position;         // pointer events and wheel: where the pointer is
  Vec2 wheel;            // wheel: steps, y up
  Key key = Key::Other;  // KeyDown
  std::string text;      // Text: UTF-8 typed

  static InputEvent Down(Vec2 p, int64_t id = 0) {
    return {Type::PointerDown, id, p, {}, Key::Other, {}};
  }
  static InputEvent Move(Vec2 p, int64_t id = 0) {
    return {Type::PointerMove, id, p, {}, Key::Other, {}};
  }
  static InputEvent Up(Vec2 p, int64_t id = 0) {
    return {Type::PointerUp, id, p, {}, Key::Other, {}};
  }
  static InputEvent Scroll(Vec2 p, Vec2 steps) {
    return {Type::Wheel, 0, p, steps, Key::Other, {}};
  }
  static InputEvent KeyPress(Key k) { return {Type::KeyDown, 0, {}, {}, k, {}}; }
  static InputEvent Typed(std::string utf8) {
    return {Type::Text, 0, {}, {}, Key::Other, std::move(utf8)};
  }
};

}  // namespace engine::platform
