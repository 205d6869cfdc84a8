/*
 * Runs the program's one connection to SDL: window or off-screen surface, renderer, input,
 * application state and frame pacing. Frames are drawn onto a canvas of fixed size, which Present
 * scales into the window between bars; WindowToCanvas undoes that same scaling for pointers.
 * PumpEvents turns SDL's queue into input events that TakeInput hands over, and simulated keys,
 * buttons and window changes go through that queue too. frameDrawn_ ties drawing to Capture:
 * whatever spoils or outdates the canvas clears it, and Capture then draws anew. A headless run
 * draws into memory and opens no window, gamepad or sound card.
 */
#include "engine/platform/platform.h"

#include <SDL.h>
#include <SDL_image.h>
#ifdef __GLIBC__
#endif

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <thread>

#include "engine/core/log.h"
#include "engine/platform/assets.h"
#include "engine/platform/host.h"

namespace engine::platform {
namespace {
// Set by the constructor and cleared as the destructor's last step; Current, Exists and Audio all
// answer from it.
Platform* g_platform = nullptr;
// A sixtieth of a second, rounded to whole microseconds.
constexpr auto kFrameTime = std::chrono::microseconds(16667);

// A key without a case still reaches the game, as Key::Other, whereas HandlePad drops the buttons
// it does not know.
Key KeyOf(SDL_Keycode k) {
  switch (k) {
    case SDLK_BACKSPACE:
      return Key::Backspace;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Return;
    case SDLK_SPACE:
      return Key::Space;
    case SDLK_ESCAPE:
      return Key::Escape;
    case SDLK_AC_BACK:
      return Key::Back;
    case SDLK_UP:
      return Key::Up;
    case SDLK_DOWN:
      return Key::Down;
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_TAB:
      return Key::Tab;
    default:
      return Key::Other;
  }
}

Key PadKeyOf(uint8_t button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
      return Key::Return;
    case SDL_CONTROLLER_BUTTON_B:
      return Key::Back;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return Key::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return Key::Down;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return Key::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return Key::Right;
    default:
      return Key::Other;
  }
}

// What each of kKeyNames and kPadButtonNames stands for, in their order.
struct KeyCode {
  SDL_Keycode key;
  uint16_t mod;
};
// The modifier is what HandleKey tells some rows apart by: Tab with Shift becomes BackTab, and
// Return with Alt switches the whole screen.
constexpr KeyCode kKeyCodes[] = {{SDLK_ESCAPE, 0}, {SDLK_RETURN, 0},        {SDLK_RETURN, 0},
                                 {SDLK_SPACE, 0},  {SDLK_TAB, 0},           {SDLK_TAB, KMOD_LSHIFT},
                                 {SDLK_UP, 0},     {SDLK_DOWN, 0},          {SDLK_LEFT, 0},
                                 {SDLK_RIGHT, 0},  {SDLK_BACKSPACE, 0},     {SDLK_AC_BACK, 0},
                                 {SDLK_F11, 0},    {SDLK_RETURN, KMOD_LALT}};
// This checks the number of rows only; a row moved out of step with kKeyNames would still compile
// and press the wrong key.
static_assert(std::size(kKeyCodes) == std::size(kKeyNames));
struct PadCode {
  int button;      // -1: the left stick
  int axis, side;  // the stick: which axis, pushed which way
};
// For the stick, side -1 is up or left and 1 is down or right, as SDL's axes run. The order must
// follow kPadButtonNames.
constexpr PadCode kPadCodes[] = {
    {SDL_CONTROLLER_BUTTON_A, 0, 0},         {SDL_CONTROLLER_BUTTON_B, 0, 0},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, 0, 0},   {SDL_CONTROLLER_BUTTON_DPAD_DOWN, 0, 0},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, 0, 0}, {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 0, 0},
    {-1, SDL_CONTROLLER_AXIS_LEFTY, -1},     {-1, SDL_CONTROLLER_AXIS_LEFTY, 1},
    {-1, SDL_CONTROLLER_AXIS_LEFTX, -1},     {-1, SDL_CONTROLLER_AXIS_LEFTX, 1}};
static_assert(std::size(kPadCodes) == std::size(kPadButtonNames));

// The place of a name in a list; -1 when it is not there.
template <size_t N>
int IndexOf(const std::string_view (&names)[N], std::string_view name) {
  for (size_t i = 0; i < N; ++i)
    if (names[i] == name) return static_cast<int>(i);
  return -1;
}
// How far the stick must lean (of 32767) to count as a push, and how far
// back it must come before the next.
constexpr int kStickPush = 20000, kStickRest = 8000;
}  // namespace

Platform::Platform(PlatformOptions options) : options_(std::move(options)) {
  if (g_platform) {
    Log("A second platform was created; the program has one at a time");
    std::abort();
  }
  g_platform = this;
  // The window's class on X11 and Wayland, which the desktop entry names,
  // whatever the program's file is called (a user's setting comes first).
  setenv("SDL_VIDEO_X11_WMCLASS", DRESSUP_WINDOW_CLASS, 0);
  // These variables must be set before SDL_Init. The last argument 0 keeps a value that is already
  // there, while the headless drivers below pass 1 to override it.
  setenv("SDL_VIDEO_WAYLAND_WMCLASS", DRESSUP_WINDOW_CLASS, 0);
  if (options_.headless) {
    // Nothing may reach for a display or a sound card.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  fullscreen_ = options_.fullscreen;
  // Gamepads only in a window: headless play reads no devices.
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS |
               (options_.headless ? 0 : SDL_INIT_GAMECONTROLLER)) != 0) {
    Log(std::string("SDL video start failed: ") + SDL_GetError());
    // A headless run can do without SDL's video, since its software renderer draws into a plain
    // surface; it needs the event queue alone. A windowed run cannot go on.
    if (!options_.headless || SDL_Init(SDL_INIT_EVENTS) != 0) std::abort();
  }
  if (options_.headless) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, kCanvasWidth, kCanvasHeight, 32,
                                              SDL_PIXELFORMAT_ARGB8888);
    renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
  } else {
    // SDL reads this hint when a texture is created, so it comes before the canvas texture, which
    // is then scaled smoothly.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    // These starting values serve if the display's bounds cannot be had.
    SDL_Rect usable{0, 0, kCanvasWidth / 2, kCanvasHeight / 2};
    SDL_GetDisplayUsableBounds(0, &usable);
    // A height from the options is taken as it is; otherwise the window gets nine tenths of the
    // usable height, at most the canvas's own. With 1000 usable that is 900, if the canvas is at
    // least that tall. The width follows from the canvas's proportions.
    int h = options_.windowHeight > 0 ? options_.windowHeight
                                      : std::min(kCanvasHeight, static_cast<int>(usable.h * 0.9));
    int w = h * kCanvasWidth / kCanvasHeight;
    window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, w, h,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                                   (fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
    if (!window_) {
      Log(std::string("Cannot open a window: ") + SDL_GetError());
      std::abort();
    }
    if (SDL_Surface* icon = IMG_Load(AssetPath("icon.svg").c_str())) {
      SDL_SetWindowIcon(window_, icon);
      SDL_FreeSurface(icon);
    } else {
      Log(std::string("The window has no icon: ") + IMG_GetError());
    }
    renderer_ = SDL_CreateRenderer(
        window_, -1,
        SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
    // The software fallback must draw to textures as well, because the canvas is one.
    if (!renderer_)
      renderer_ =
          SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (renderer_)
      target_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                  kCanvasWidth, kCanvasHeight);
    // The canvas stays the render target between frames; Present leaves it only for as long as it
    // draws to the window.
    if (target_) SDL_SetRenderTarget(renderer_, target_);
    SDL_EnableScreenSaver();  // SDL turns it off by default; the game asks when it wants that
  }
  if (!renderer_ || (!options_.headless && !target_)) {
    Log(std::string("Cannot create the renderer: ") + SDL_GetError());
    std::abort();
  }
  graphics_ = std::make_unique<Graphics>(renderer_, surface_);
  audio_ = std::make_unique<AudioDevice>(options_.sound);
  lastFrame_ = std::chrono::steady_clock::now();
}

// What was made from something goes before it: the graphics before the renderer they were given,
// the renderer before its surface and window, and all of them before SDL_Quit. g_platform is
// cleared last, so code run by these steps still finds the platform.
Platform::~Platform() {
  for (SDL_GameController* pad : pads_) SDL_GameControllerClose(pad);
  audio_.reset();
  graphics_.reset();
  if (target_) SDL_DestroyTexture(target_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();
  g_platform = nullptr;
}

// Ends the program when there is no platform, so code that may run without one asks Exists first,
// as PictureLoad::Start does.
Platform& Platform::Current() {
  if (!g_platform) {
    Log("No platform exists");
    std::abort();
  }
  return *g_platform;
}

bool Platform::Exists() {
  return g_platform != nullptr;
}

// nullptr without a platform, so callers must check it.
AudioDevice* Audio() {
  return g_platform ? &g_platform->audio() : nullptr;
}

// ---- input ----

Vec2 Platform::WindowToCanvas(float x, float y) const {
  // Without a window the canvas's own size stands in, which makes the scale 1 and both bars 0.
  int w = kCanvasWidth, h = kCanvasHeight;
  if (window_) SDL_GetWindowSize(window_, &w, &h);
  // The smaller ratio, as in Present, so that the whole canvas fits. In a window twice the
  // canvas's width and of its height, the scale is 1 and each side bar is half a canvas wide; the
  // window's middle then maps to x = 0.
  float s = std::min(static_cast<float>(w) / kCanvasWidth, static_cast<float>(h) / kCanvasHeight);
  // A window of no width or height would otherwise make the lines below divide by zero.
  if (s <= 0) s = 1;
  float px = (x - (w - kCanvasWidth * s) * 0.5f) / s;
  float py = (y - (h - kCanvasHeight * s) * 0.5f) / s;
  // The origin is the canvas's centre and y points up, so the top left corner is (-width / 2,
  // height / 2). A point on the bars falls outside the canvas and is not clamped.
  return {px - kCanvasWidth * 0.5f, kCanvasHeight * 0.5f - py};
}

void Platform::PumpEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        closeRequested_ = true;
        break;
      case SDL_APP_WILLENTERBACKGROUND:
        NotifyAppState(AppState::Background);
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        NotifyAppState(AppState::Foreground);
        break;
      case SDL_WINDOWEVENT:
        HandleWindowEvent(&e);
        break;
      case SDL_RENDER_TARGETS_RESET:
      case SDL_RENDER_DEVICE_RESET:
        // Capture must draw again instead of reading the lost pixels.
        frameDrawn_ = false;
        graphics_->Invalidate();  // the canvas's pixels are gone
        break;
      case SDL_MOUSEBUTTONDOWN:
        // SDL also reports touches as mouse events under SDL_TOUCH_MOUSEID. The finger events
        // below handle those, so taking both would make one tap count twice.
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
          mouseDown_ = true;
          Inject(InputEvent::Down(WindowToCanvas(e.button.x, e.button.y)));
        }
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID && mouseDown_)
          Inject(InputEvent::Move(WindowToCanvas(e.motion.x, e.motion.y)));
        break;
      case SDL_MOUSEBUTTONUP:
        // A release counts only after a press taken above, so each Up has its Down.
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT &&
            mouseDown_) {
          mouseDown_ = false;
          Inject(InputEvent::Up(WindowToCanvas(e.button.x, e.button.y)));
        }
        break;
      case SDL_MOUSEWHEEL: {
        int mx = 0, my = 0;
        SDL_GetMouseState(&mx, &my);
        // With the direction flipped SDL reports the opposite sign; undoing that gives the same
        // sign under either setting.
        float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        Inject(InputEvent::Scroll(WindowToCanvas(mx, my),
                                  {e.wheel.preciseX * flip, e.wheel.preciseY * flip}));
        break;
      }
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        int w = kCanvasWidth, h = kCanvasHeight;
        if (window_) SDL_GetWindowSize(window_, &w, &h);
        // Finger positions are fractions of the window, so 0.5 across a window 800 wide becomes
        // 400 before it is mapped.
        Vec2 p = WindowToCanvas(e.tfinger.x * w, e.tfinger.y * h);
        // Moved up by one, so that SDL's finger 0 arrives as id 1 and not as 0.
        int64_t id = static_cast<int64_t>(e.tfinger.fingerId) + 1;
        Inject(e.type == SDL_FINGERDOWN ? InputEvent::Down(p, id)
               : e.type == SDL_FINGERUP ? InputEvent::Up(p, id)
                                        : InputEvent::Move(p, id));
        break;
      }
      case SDL_KEYDOWN:
        HandleKey(&e);
        break;
      case SDL_CONTROLLERDEVICEADDED:
      case SDL_CONTROLLERDEVICEREMOVED:
      case SDL_CONTROLLERBUTTONDOWN:
      case SDL_CONTROLLERAXISMOTION:
        HandlePad(&e);
        break;
      case SDL_TEXTINPUT:
        Inject(InputEvent::Typed(e.text.text));
        break;
      default:
        break;
    }
  }
}

void Platform::HandleKey(const void* sdlEvent) {
  const auto& e = *static_cast<const SDL_Event*>(sdlEvent);
  const SDL_Keysym& k = e.key.keysym;
  bool enter = k.sym == SDLK_RETURN || k.sym == SDLK_KP_ENTER;
  // F11 and Alt+Enter are used up here and never reach the game as keys. Repeats are swallowed
  // too, or holding the key would switch back and forth.
  if (k.sym == SDLK_F11 || (enter && (k.mod & KMOD_ALT))) {
    if (!e.key.repeat) SetFullscreen(!fullscreen_);
    return;
  }
  Key key = KeyOf(k.sym);
  if (key == Key::Tab && (k.mod & KMOD_SHIFT)) key = Key::BackTab;
  Inject(InputEvent::KeyPress(key));
}

void Platform::HandlePad(const void* sdlEvent) {
  const auto& e = *static_cast<const SDL_Event*>(sdlEvent);
  switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED:
      // `which` is a device index when a pad is added, but an instance id in the other pad events,
      // hence the different lookup on removal.
      if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which)) pads_.push_back(pad);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      if (SDL_GameController* pad = SDL_GameControllerFromInstanceID(e.cdevice.which)) {
        // Taken off the list before it is closed, so that the destructor does not close it a
        // second time.
        std::erase(pads_, pad);
        SDL_GameControllerClose(pad);
      }
      break;
    case SDL_CONTROLLERBUTTONDOWN:
      if (Key key = PadKeyOf(e.cbutton.button); key != Key::Other)
        Inject(InputEvent::KeyPress(key));
      break;
    case SDL_CONTROLLERAXISMOTION: {
      // The left stick steps like the D-pad: one step a push.
      bool x = e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX;
      if (!x && e.caxis.axis != SDL_CONTROLLER_AXIS_LEFTY) break;
      // Each axis remembers its own push, so leaning right does not stop a step down.
      int& side = x ? stickX_ : stickY_;
      int value = e.caxis.value;
      // A lean of 25000 steps once; easing back to 15000 changes nothing; 7000 counts as rest, and
      // the next 25000 steps again. The gap between the two limits keeps a trembling stick from
      // stepping over and over.
      if (side != 0 && std::abs(value) < kStickRest) side = 0;
      if (side == 0 && std::abs(value) > kStickPush) {
        side = value > 0 ? 1 : -1;
        Inject(InputEvent::KeyPress(x ? (side > 0 ? Key::Right : Key::Left)
                                      : (side > 0 ? Key::Down : Key::Up)));
      }
      break;
    }
    default:
      break;
  }
}

bool Platform::PressKey(std::string_view name) {
  int i = IndexOf(kKeyNames, name);
  if (i < 0) return false;
  const KeyCode& k = kKeyCodes[i];
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.state = SDL_PRESSED;
  e.key.keysym.sym = k.key;
  e.key.keysym.scancode = SDL_GetScancodeFromKey(k.key);
  e.key.keysym.mod = k.mod;
  // The event goes through SDL's queue and takes the path of a real key, so it has its effect at
  // the next PumpEvents, not on return.
  SDL_PushEvent(&e);
  e.type = SDL_KEYUP;
  e.key.state = SDL_RELEASED;
  SDL_PushEvent(&e);
  return true;
}

bool Platform::PressPadButton(std::string_view name) {
  int i = IndexOf(kPadButtonNames, name);
  if (i < 0) return false;
  const PadCode& p = kPadCodes[i];
  SDL_Event e{};
  if (p.button >= 0) {
    e.type = SDL_CONTROLLERBUTTONDOWN;
    e.cbutton.button = static_cast<uint8_t>(p.button);
    e.cbutton.state = SDL_PRESSED;
    SDL_PushEvent(&e);
    e.type = SDL_CONTROLLERBUTTONUP;
    e.cbutton.state = SDL_RELEASED;
    SDL_PushEvent(&e);
  } else {
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = static_cast<uint8_t>(p.axis);
    // 32767 is the largest value the 16-bit axis holds, and its negative fits as well.
    e.caxis.value = static_cast<int16_t>(p.side * 32767);
    SDL_PushEvent(&e);
    // Back to the centre, so that HandlePad sees the stick at rest and the next push counts.
    e.caxis.value = 0;
    SDL_PushEvent(&e);
  }
  return true;
}

void Platform::SimulateWindow(WindowChange change) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = change == WindowChange::FocusLost     ? SDL_WINDOWEVENT_FOCUS_LOST
                   : change == WindowChange::FocusGained ? SDL_WINDOWEVENT_FOCUS_GAINED
                   : change == WindowChange::Minimised   ? SDL_WINDOWEVENT_MINIMIZED
                                                         : SDL_WINDOWEVENT_RESTORED;
  // Queued like a real window event, so focus and state change only once PumpEvents reaches it.
  SDL_PushEvent(&e);
}

void Platform::SetFullscreen(bool on) {
  // Asking for the present state does nothing, so the listener hears of changes only.
  if (on == fullscreen_) return;
  fullscreen_ = on;
  if (window_ && SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
    Log(std::string("Cannot switch the whole screen: ") + SDL_GetError());
  frameDrawn_ = false;
  if (fullscreenListener_) fullscreenListener_(on);
}

void Platform::SetFocusLost(bool lost) {
  // Stored before paused() is asked, so that the sound follows the new state.
  focusLost_ = lost;
  audio_->SetPaused(paused());
}

void Platform::HandleWindowEvent(const void* sdlEvent) {
  const auto& e = *static_cast<const SDL_Event*>(sdlEvent);
  switch (e.window.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
      SetFocusLost(true);
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      SetFocusLost(false);
      break;
    // Out of sight: minimised, or (in a browser) the page's tab hidden.
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      NotifyAppState(AppState::Background);
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
      NotifyAppState(AppState::Foreground);
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_EXPOSED:
      frameDrawn_ = false;
      break;
    default:
      break;
  }
}

std::vector<InputEvent> Platform::TakeInput() {
  std::vector<InputEvent> out;
  // The swap leaves input_ empty, so each event is handed over once.
  out.swap(input_);
  return out;
}

// The typed text that PumpEvents passes on comes from SDL only while this is on.
void Platform::SetTextInput(bool on) {
  if (on)
    SDL_StartTextInput();
  else
    SDL_StopTextInput();
}

int Platform::AddAppStateListener(std::function<void(AppState)> fn) {
  appListeners_.push_back({nextListener_, std::move(fn)});
  // Ids only count up, so a removed listener's id does not come to mean a later one.
  return nextListener_++;
}

void Platform::RemoveAppStateListener(int id) {
  std::erase_if(appListeners_, [id](const Listener& l) { return l.id == id; });
}

void Platform::NotifyAppState(AppState state) {
  // A window restored from maximised, or shown twice, tells nothing new.
  if ((state == AppState::Background) == background_) return;
  background_ = state == AppState::Background;
  appStateChangedAt_ = std::chrono::system_clock::now();
  audio_->SetPaused(paused());
  // Listeners may add or remove listeners while being told, which would upset a loop over the list
  // itself. One removed during the round is still called this time if its turn had not come.
  auto snapshot = appListeners_;
  for (auto& l : snapshot) l.fn(state);
}

// ---- drawing ----

void Platform::DrawFrame() {
  if (drawingPaused_) {
    // The canvas no longer matches the game, so a Capture made meanwhile draws for itself.
    frameDrawn_ = false;
    return;
  }
  const auto start = std::chrono::steady_clock::now();
  graphics_->BeginFrame({0, 0, 0, 1});
  if (drawer_) drawer_(*graphics_);
  lastFrameChanged_ = graphics_->EndFrame();
  frameDrawn_ = true;
  ++framesDrawn_;
  // The bool adds 1 for a frame that left the canvas as it was, and 0 otherwise.
  framesUnchanged_ += !lastFrameChanged_;
  if (window_) {
    Present();
    if (framesDrawn_ == 1) FirstFrameDrawn();
  }
  // The time includes Present, and so any wait for the display's refresh.
  lastDrawMs_ =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void Platform::Present() {
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_RenderSetClipRect(renderer_, nullptr);
  // Clamped before rounding, so a channel outside 0 to 1 cannot wrap round in the byte; 0.5 gives
  // 128.
  auto byte = [](float c) {
    return static_cast<Uint8>(std::lround(std::clamp(c, 0.f, 1.f) * 255));
  };
  const Color& bar = options_.barColor;
  SDL_SetRenderDrawColor(renderer_, byte(bar.r), byte(bar.g), byte(bar.b), 255);
  SDL_RenderClear(renderer_);
  int w = 0, h = 0;
  // The size in real pixels, which on a high-density display can exceed the window size
  // WindowToCanvas uses. Each works out its scale in its own units, so the two still agree.
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  float s = std::min(static_cast<float>(w) / kCanvasWidth, static_cast<float>(h) / kCanvasHeight);
  SDL_FRect dst{(w - kCanvasWidth * s) * 0.5f, (h - kCanvasHeight * s) * 0.5f, kCanvasWidth * s,
                kCanvasHeight * s};
  SDL_RenderCopyF(renderer_, target_, nullptr, &dst);
  SDL_RenderPresent(renderer_);
  // The canvas is the target again, for the next frame's drawing and for Capture's reading.
  SDL_SetRenderTarget(renderer_, target_);
}

Picture Platform::Capture() {
  if (!frameDrawn_) {
    // A captured frame shows every picture it asks for: it is drawn again
    // once the rasters its drawing started beside the frame are made (a
    // picture's, then its tinted copy's).
    constexpr int kMostDraws = 4;
    // The first pass always runs, and up to three more follow while rasters are pending. Waiting
    // at the start of a pass lets its drawing find what the one before began.
    for (int i = 0; i < kMostDraws && (i == 0 || graphics_->rastersPending() > 0); ++i) {
      graphics_->WaitForRasters();
      graphics_->BeginFrame({0, 0, 0, 1}, i > 0);
      if (drawer_) drawer_(*graphics_);
      graphics_->EndFrame();
    }
    frameDrawn_ = true;
    // However many passes it took, they count as one frame.
    ++framesDrawn_;
  }
  Picture p;
  p.width = kCanvasWidth;
  p.height = kCanvasHeight;
  p.channels = 3;
  p.pixels.resize(static_cast<size_t>(kCanvasWidth) * kCanvasHeight * 3);
  // This reads the render target, which is the canvas, so the bars and the window's size do not
  // show. Rows are packed at three bytes a pixel without padding. A failure is logged, and the
  // picture still comes back at full size.
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, p.pixels.data(),
                           kCanvasWidth * 3) != 0)
    Log(std::string("Screen capture failed: ") + SDL_GetError());
  return p;
}

// ---- time and device ----

void Platform::WaitForNextFrame() {
  if (options_.headless || InBrowser()) return;  // a web page is paced by the browser
  // Counted from the previous frame's mark, so the time spent working comes off the wait.
  auto next = lastFrame_ + kFrameTime;
  auto now = std::chrono::steady_clock::now();
  if (now < next) std::this_thread::sleep_until(next);
  // After a mark at 0 ms the next frame is due at 16.667; if it comes at 40, the mark becomes 40
  // and the one after is due at 56.667.
  lastFrame_ = std::max(
      next, std::chrono::steady_clock::now());  // a late frame does not make the next one short
}

void Platform::SetKeepScreenOn(bool on) {
  // The wish is noted in a headless run too, though SDL is not asked there.
  keepScreenOn_ = on;
  if (options_.headless) return;
  if (on)
    SDL_DisableScreenSaver();
  else
    SDL_EnableScreenSaver();
}

}  // namespace engine::platform
