/*
 * Answers the program's questions about its surroundings with one of two sets of bodies, picked at
 * build time by __EMSCRIPTEN__. In the browser, requests go to the page as JavaScript, and the
 * frame function is kept in a global for the browser to call back. Elsewhere the loop runs in
 * place, the display is looked up in the environment, and calls meant for a page do nothing.
 */
#include "engine/platform/host.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine::platform {

#ifdef __EMSCRIPTEN__

namespace {
// Emscripten's main loop takes a plain function pointer without an argument, so the callable has
// to live here to outlast RunMainLoop.
std::function<bool()> g_frame;

void BrowserFrame() {
  if (!g_frame()) emscripten_cancel_main_loop();
}

// Calls a function of the page (web/page.js) when it is there.
void CallPage(const std::string& function, const std::string& argument = {}) {
  // `argument` is pasted in as JavaScript source, so text must arrive already quoted and escaped.
  // With "0" the call reads Module.dressupScriptEnded(0), and it is skipped when the page defines
  // no such function.
  std::string call = "if (Module." + function + ") Module." + function + "(" + argument + ");";
  emscripten_run_script(call.c_str());
}
}  // namespace

bool HasDisplay() {
  return true;
}

bool InBrowser() {
  return true;
}

void RunMainLoop(std::function<bool()> frame) {
  g_frame = std::move(frame);
  // 0 frames a second: the browser's own display rate. The last 0 returns at
  // once instead of unwinding the caller's stack.
  emscripten_set_main_loop(BrowserFrame, 0, 0);
}

void PersistData() {
  CallPage("dressupPersist");
}

void ReportScriptEnd(int code) {
  CallPage("dressupScriptEnded", std::to_string(code));
}

void FirstFrameDrawn() {
  CallPage("dressupFirstFrame");
}

bool LaterAssetsArrived() {
  static bool arrived = false;  // they stay once in
  // The page is asked again on each call until it says yes; after that no script runs.
  if (!arrived) arrived = emscripten_run_script_int("Module.dressupLaterArrived ? 1 : 0") != 0;
  return arrived;
}

void SetLaterAssetsArrivedForTests(bool) {}

bool OfferDownload(const std::string& path, const std::string& name) {
  // clang-format off
  return EM_ASM_INT({
    try {
      // Throws when the file cannot be read; the catch below turns that into a false result.
      const data = FS.readFile(UTF8ToString($0));
      const link = document.createElement("a");
      link.href = URL.createObjectURL(new Blob([data], {type: "image/png"}));
      link.download = UTF8ToString($1);
      document.body.appendChild(link);
      link.click();
      link.remove();
      // The blob's URL stays valid for a minute, since the browser may still be reading it after
      // the click returns.
      setTimeout(function () { URL.revokeObjectURL(link.href); }, 60000);
      return 1;
    } catch (e) {
      return 0;
    }
  }, path.c_str(), name.c_str()) != 0;
  // clang-format on
}

void ShowMessage(const std::string&, const std::string& text) {
  // As a JavaScript string: quotes, backslashes and control characters escaped.
  std::string quoted = "\"";
  // Unsigned, so that UTF-8 bytes from 0x80 up do not turn negative, pass for control characters
  // and get escaped.
  for (unsigned char c : text) {
    if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += static_cast<char>(c);
    } else if (c < 0x20) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", c);
      quoted += escape;
    } else {
      quoted += static_cast<char>(c);
    }
  }
  CallPage("dressupSay", quoted + "\"");
}

#else

bool HasDisplay() {
  const char* x = std::getenv("DISPLAY");
  const char* w = std::getenv("WAYLAND_DISPLAY");
  // A variable that is set but empty counts as no display.
  return (x && *x) || (w && *w);
}

bool InBrowser() {
  return false;
}

void RunMainLoop(std::function<bool()> frame) {
  while (frame()) {
  }
}

void PersistData() {}

void ReportScriptEnd(int) {}

void FirstFrameDrawn() {}

namespace {
bool g_laterAssetsArrived = true;
}  // namespace

bool LaterAssetsArrived() {
  return g_laterAssetsArrived;
}

void SetLaterAssetsArrivedForTests(bool arrived) {
  g_laterAssetsArrived = arrived;
}

bool OfferDownload(const std::string&, const std::string&) {
  return false;
}

void ShowMessage(const std::string& title, const std::string& text) {
  // Without a display the message is dropped.
  if (HasDisplay())
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), nullptr);
}

#endif

}  // namespace engine::platform
