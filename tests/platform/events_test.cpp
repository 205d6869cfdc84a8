// SDL's events become the game's input in canvas units, app state calls and a
// close request.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "engine/platform/platform.h"
#include "tests/support/ui_fixture.h"

namespace {
using engine::platform::AppState;
using engine::platform::InputEvent;
using engine::platform::Key;

// Puts raw SDL events into SDL's own queue, so the platform's real translation is tested.
// PumpEvents must run before any result can be seen.
class EventsTest : public testing_support::UiTest {
 protected:
  // SDL copies the event into its queue, so a local one will do. It returns 1 when the event was
  // queued, 0 when a filter dropped it and a negative number on an error.
  static void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
  static SDL_Event Mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x, e.button.y = y;
    return e;
  }
};

// Pixels count downwards from the top and canvas units upwards from the middle, so y is flipped:
// pixel (640, 860) becomes (640 - 540, 960 - 860) = (100, 100), and the release at (700, 900)
// becomes (160, 60).
TEST_F(EventsTest, MouseAndKeysArriveInCanvasUnits) {
  // Headless, the canvas is the whole surface: pixel (540, 960) is the origin.
  Push(Mouse(SDL_MOUSEBUTTONDOWN, 640, 860));
  SDL_Event move{};
  move.type = SDL_MOUSEMOTION;
  move.motion.x = 700, move.motion.y = 860;
  Push(move);
  Push(Mouse(SDL_MOUSEBUTTONUP, 700, 900));
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_BACKSPACE;
  Push(key);
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  SDL_strlcpy(text.text.text, "é", sizeof text.text.text);
  Push(text);
  platform().PumpEvents();
  auto got = platform().TakeInput();
  ASSERT_EQ(got.size(), 5u);
  EXPECT_EQ(got[0].type, InputEvent::Type::PointerDown);
  EXPECT_EQ(got[0].position, (engine::Vec2{100, 100}));
  EXPECT_EQ(got[1].type, InputEvent::Type::PointerMove);
  EXPECT_EQ(got[1].position, (engine::Vec2{160, 100}));
  EXPECT_EQ(got[2].type, InputEvent::Type::PointerUp);
  EXPECT_EQ(got[2].position, (engine::Vec2{160, 60}));
  EXPECT_EQ(got[3].key, Key::Backspace);
  EXPECT_EQ(got[4].text, "é");
  // Taking the input empties it, so no event is handled twice.
  EXPECT_TRUE(platform().TakeInput().empty());
}

TEST_F(EventsTest, BackgroundForegroundAndCloseAreReported) {
  std::vector<AppState> heard;
  int id = platform().AddAppStateListener([&](AppState s) { heard.push_back(s); });
  SDL_Event e{};
  e.type = SDL_APP_WILLENTERBACKGROUND;
  Push(e);
  e.type = SDL_APP_DIDENTERFOREGROUND;
  Push(e);
  platform().PumpEvents();
  EXPECT_EQ(heard, (std::vector<AppState>{AppState::Background, AppState::Foreground}));
  platform().RemoveAppStateListener(id);
  // The moment of the change is kept for listeners told later.
  const auto before = std::chrono::system_clock::now();
  e.type = SDL_APP_WILLENTERBACKGROUND;
  Push(e);
  platform().PumpEvents();
  EXPECT_GE(platform().appStateChangedAt(), before);
  EXPECT_LE(platform().appStateChangedAt(), std::chrono::system_clock::now());
  e.type = SDL_APP_DIDENTERFOREGROUND;
  Push(e);
  e.type = SDL_QUIT;
  Push(e);
  platform().PumpEvents();
  EXPECT_EQ(heard.size(), 2u);
  EXPECT_TRUE(platform().closeRequested());
}

// Every key and gamepad button by name arrives as the interface's key; the
// stick steps once a push, however long it is held; F11 and Alt+Return
// switch the whole screen instead of arriving.
TEST_F(EventsTest, KeysAndGamepadButtonsByName) {
  struct Case {
    bool pad;
    const char* name;
    std::vector<Key> keys;
  } cases[] = {
      {false, "Escape", {Key::Escape}}, {false, "Enter", {Key::Return}},
      {false, "Space", {Key::Space}},   {false, "Shift+Tab", {Key::BackTab}},
      {false, "Tab", {Key::Tab}},       {false, "Left", {Key::Left}},
      {false, "Back", {Key::Back}},     {false, "F11", {}},
      {false, "Alt+Return", {}},        {true, "A", {Key::Return}},
      {true, "B", {Key::Back}},         {true, "Up", {Key::Up}},
      {true, "StickDown", {Key::Down}}, {true, "StickLeft", {Key::Left}},
  };
  bool heard = false;
  platform().SetFullscreenListener([&](bool on) { heard = on; });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(c.pad ? platform().PressPadButton(c.name) : platform().PressKey(c.name));
    platform().PumpEvents();
    std::vector<Key> got;
    for (const InputEvent& e : platform().TakeInput()) got.push_back(e.key);
    EXPECT_EQ(got, c.keys);
  }
  EXPECT_FALSE(platform().fullscreen()) << "F11 on, Alt+Return off";
  EXPECT_FALSE(heard);
  EXPECT_FALSE(platform().PressKey("Hop"));
  // A stick held over its push, wobbling, is still one step.
  SDL_Event axis{};
  axis.type = SDL_CONTROLLERAXISMOTION;
  axis.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
  for (int value : {25000, 32767, 15000, 30000, 3000, 26000}) {
    axis.caxis.value = static_cast<int16_t>(value);
    Push(axis);
  }
  platform().PumpEvents();
  EXPECT_EQ(platform().TakeInput().size(), 2u) << "pushed twice, let go once between";
}

}  // namespace
