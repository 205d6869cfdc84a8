#pragma once
#include <functional>
#include <string>

namespace engine::platform {

// What the program runs in: a desktop session, a headless machine or a web
// page. The browser build answers from the page; the rest asks the system.

// Whether a window can be opened: a desktop session ($DISPLAY or
// $WAYLAND_DISPLAY set) or a web page (always).
bool HasDisplay();

// Whether the program runs in a web page.
bool InBrowser();

// Calls `frame` once a display frame until it returns false. On the desktop
// the loop runs here and this returns when it ends; in a web page the page's
// own frame callback calls `frame`, so this returns at once and whatever
// `frame` uses must outlive the call.
void RunMainLoop(std::function<bool()> frame);

// Copies the data folder to the page's persistent storage (IndexedDB) once
// the frame is done; a call while a copy is running queues one more. Nothing
// to do on the desktop, where every write already lands on disk.
void PersistData();

// Tells the player something before any window is open: a message box on the
// desktop (when there is a display), the page's status line in a browser.
void ShowMessage(const std::string& title, const std::string& text);

// Tells the page that the script given to the game has ended with `code`
// (0: every command done); the page reports it once the data folder is
// persisted. Nothing on the desktop.
void ReportScriptEnd(int code);

// Tells the page that the game's first frame is on the screen: the page then
// fetches the assets the first screens do not need (web/page.js). Nothing on
// the desktop.
void FirstFrameDrawn();

// Whether the assets fetched after the first frame are in: the splash and
// loading screens wait for them before they open the next scene. Always on
// the desktop, where every asset is on disk, unless a test holds them back
// with SetLaterAssetsArrivedForTests(false).
bool LaterAssetsArrived();
void SetLaterAssetsArrivedForTests(bool arrived);

// Hands a file of the game's folders to the browser as a download named
// `name` (the browser saves it, or asks where). False on the desktop, whose
// pictures are files of the pictures folder already.
bool OfferDownload(const std::string& path, const std::string& name);

}  // namespace engine::platform
