#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/audio_device.h"
#include "engine/platform/graphics.h"
#include "engine/platform/input.h"
#include "engine/platform/picture.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct _SDL_GameController;

namespace engine::platform {

struct PlatformOptions {
  bool headless = false;  // draw into memory; no display or sound card needed
  bool sound = true;      // open an audio device (a silent one headless)
  std::string title = "Dress-up";
  int windowHeight = 0;  // 0: fit the display
  bool fullscreen = false;
  // The bars beside the canvas when the window's shape is not the canvas's.
  Color barColor{0, 0, 0, 1};
};

// Background: the app is out of sight (minimised, or its page hidden);
// Foreground: back in sight. A window merely losing the keyboard's focus is
// neither (it pauses the game, see paused()).
enum class AppState { Background, Foreground };

// What the window can go through, as a desktop would tell it.
enum class WindowChange { FocusLost, FocusGained, Minimised, Restored };

// SDL2 under the game: the window (or, headless, a memory surface drawn by
// SDL's software renderer), the events, frame pacing, the audio device and
// screen capture. One exists at a time.
//
// The canvas is always drawn into a 1080 x 1920 target; a window shows it
// scaled to fit and letterboxed. Headless, frames are drawn only when
// something captures one.
class Platform {
 public:
  explicit Platform(PlatformOptions options = {});
  ~Platform();
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;

  static Platform& Current();
  static bool Exists();

  bool headless() const { return options_.headless; }
  Graphics& graphics() { return *graphics_; }
  AudioDevice& audio() { return *audio_; }

  // ---- input ----
  // Reads SDL's pending events: input is queued for the interface, a close
  // request and app state changes are recorded.
  void PumpEvents();
  // Queues an input event as if it came from the device (tests, the script driver).
  void Inject(InputEvent event) { input_.push_back(std::move(event)); }
  std::vector<InputEvent> TakeInput();
  bool closeRequested() const { return closeRequested_; }
  // Typing goes to an input field only while text input is on.
  void SetTextInput(bool on);

  // Called when the app goes to the background and comes back, once for
  // each change.
  int AddAppStateListener(std::function<void(AppState)> fn);
  void RemoveAppStateListener(int id);
  void NotifyAppState(AppState state);
  // When the last change was told, on the wall clock. A listener that gets
  // the change later (through a queue that runs only while the game steps,
  // which it does not in the background) measures the time away from this.
  std::chrono::system_clock::time_point appStateChangedAt() const { return appStateChangedAt_; }
  // While the window has lost the focus or the app is in the background,
  // the game stands still: the app does not step it, and the sound is paused.
  bool paused() const { return focusLost_ || background_; }

  // A key as if typed on the keyboard ("Escape", "Return", "Space", "Tab",
  // "Shift+Tab", "Up", "Down", "Left", "Right", "Backspace", "Back", "F11",
  // "Alt+Return"), or a gamepad's button ("A", "B", "Up", "Down", "Left",
  // "Right" on the D-pad; "StickUp" ... "StickRight" push the left stick and
  // let it go), queued as the device's events and read by the next
  // PumpEvents. False for a name it does not know.
  bool PressKey(std::string_view name);
  bool PressPadButton(std::string_view name);
  // A window event, queued the same way (tests).
  void SimulateWindow(WindowChange change);

  // F11 and Alt+Return switch between the window and the whole screen;
  // headless only the state changes. The listener hears every switch.
  void SetFullscreen(bool on);
  bool fullscreen() const { return fullscreen_; }
  void SetFullscreenListener(std::function<void(bool)> fn) { fullscreenListener_ = std::move(fn); }

  // ---- drawing ----
  // What draws a frame onto the canvas (the interface's drawing walk).
  void SetFrameDrawer(std::function<void(Graphics&)> drawer) { drawer_ = std::move(drawer); }
  // Draws the current frame onto the canvas and, in a window, shows it.
  void DrawFrame();
  // The canvas as an RGB picture of 1080 x 1920 pixels. Draws the current
  // frame first unless this frame was drawn already.
  Picture Capture();
  // Marks the game as having changed since the last drawn frame.
  void NewFrame() { frameDrawn_ = false; }
  // In a window: draws the frame again if something (an uncovered window, a
  // new size) spoiled it since it was drawn, while the game stands still.
  void RedrawIfSpoiled() {
    if (window_ && !frameDrawn_) DrawFrame();
  }
  // While paused, DrawFrame only marks the frame as changed: a script that
  // plays many steps in one display frame draws just the one it shows.
  void PauseDrawing(bool paused) { drawingPaused_ = paused; }
  int framesDrawn() const { return framesDrawn_; }
  // Headless, every frame is drawn as in a window (to time what a player
  // would see), not only the captured ones.
  void SetDrawEveryFrame(bool on) { drawEveryFrame_ = on; }
  bool drawsEveryFrame() const { return !options_.headless || drawEveryFrame_; }
  // How long the last DrawFrame took, in milliseconds.
  double lastDrawMs() const { return lastDrawMs_; }
  // Whether the last DrawFrame changed the canvas; how many frames did not,
  // being the frames drawn before them (see Graphics::EndFrame).
  bool lastFrameChanged() const { return lastFrameChanged_; }
  int framesUnchanged() const { return framesUnchanged_; }

  // ---- time ----
  // Window: sleeps until 1/60 s has passed since the last call. Headless or
  // in a web page: returns at once.
  void WaitForNextFrame();

  // ---- device ----
  void SetKeepScreenOn(bool on);
  bool keepScreenOn() const { return keepScreenOn_; }

 private:
  void Present();
  void HandleWindowEvent(const void* sdlEvent);
  void HandleKey(const void* sdlEvent);
  void HandlePad(const void* sdlEvent);
  void SetFocusLost(bool lost);
  Vec2 WindowToCanvas(float x, float y) const;

  PlatformOptions options_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // headless canvas
  SDL_Texture* target_ = nullptr;   // window canvas
  std::unique_ptr<Graphics> graphics_;
  std::unique_ptr<AudioDevice> audio_;
  std::function<void(Graphics&)> drawer_;
  std::vector<InputEvent> input_;
  struct Listener {
    int id;
    std::function<void(AppState)> fn;
  };
  std::vector<Listener> appListeners_;
  int nextListener_ = 1;
  bool closeRequested_ = false;
  bool focusLost_ = false;
  bool background_ = false;
  std::chrono::system_clock::time_point appStateChangedAt_ = std::chrono::system_clock::now();
  bool fullscreen_ = false;
  std::function<void(bool)> fullscreenListener_;
  std::vector<_SDL_GameController*> pads_;
  int stickX_ = 0, stickY_ = 0;  // the left stick's side: -1, 0, 1
  bool frameDrawn_ = false;
  bool drawingPaused_ = false;
  bool drawEveryFrame_ = false;
  double lastDrawMs_ = 0;
  bool lastFrameChanged_ = false;
  int framesUnchanged_ = 0;
  bool keepScreenOn_ = false;
  bool mouseDown_ = false;
  int framesDrawn_ = 0;
  std::chrono::steady_clock::time_point lastFrame_;
};

// The audio device of the running platform, or nullptr when there is none.
AudioDevice* Audio();

}  // namespace engine::platform
