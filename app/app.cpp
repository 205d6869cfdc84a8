#include "app/app.h"

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "app/monkey.h"
#include "app/script_driver.h"
#include "engine/core/log.h"
#include "engine/platform/assets.h"
#include "engine/platform/host.h"
#include "engine/platform/picture.h"
#include "engine/storage/appended_file.h"
#include "engine/storage/atomic_file.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/preferences.h"
#include "engine/storage/queued_writes.h"
#include "engine/storage/store_writer.h"
#include "game/content/language.h"
#include "game/state/pref_keys.h"
#include "scenes/kit.h"
#include "scenes/scenes.h"

namespace app {
namespace {
// Headless without a script or --frames: seven seconds, past the first
// loading screen into the main menu.
constexpr int kDemoFrames = 420;
// In a web page a script plays fixed steps for this long a display frame
// before it hands back to the browser, so it runs faster than real time but
// the page stays alive.
constexpr auto kScriptSlice = std::chrono::milliseconds(25);

double MsSince(std::chrono::steady_clock::time_point t) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
}
}  // namespace

void ApplyEnvironment(const Options& options) {
  if (!options.dataDir.empty()) setenv("DRESSUP_DATA_DIR", options.dataDir.c_str(), 1);
}

App::App(const Options& options) : options_(options), started_(std::chrono::steady_clock::now()) {
  folderLock_ = std::make_unique<engine::storage::DataFolderLock>(engine::storage::DataFolder());
  if (folderLock_->state() == engine::storage::DataFolderLock::State::Taken) {
    alreadyOpen_ = true;
    return;
  }
  engine::storage::OpenLogFile(engine::storage::DataFolder() / "dressup.log");
  // A web page keeps the data folder in memory: every change is copied to the
  // page's persistent storage.
  engine::storage::SetFileChangeListener(engine::platform::PersistData);
  engine::platform::PlatformOptions po;
  po.headless = options_.headless;
  po.barColor = scenes::look::kBackground;
  auto& prefs = engine::storage::Preferences::Shared();
  po.fullscreen = prefs.GetInt(game::PrefKeys::Fullscreen) == 1;
  platform_ = std::make_unique<engine::platform::Platform>(po);
  // F11 and Alt+Return: the next start opens as this one was left.
  platform_->SetFullscreenListener([](bool on) {
    engine::storage::Preferences::Shared().SetInt(game::PrefKeys::Fullscreen, on ? 1 : 0);
  });
  if (!options_.frameTimes.empty()) {
    platform_->SetDrawEveryFrame(true);
    frameTimes_ = std::fopen(options_.frameTimes.c_str(), "w");
    if (frameTimes_)
      std::fprintf(frameTimes_, "frame\tscene\tline\tupdate_ms\tdraw_ms\twaited_for\tstand_ins\n");
    else
      engine::Log("Cannot write the frame times to " + options_.frameTimes);
  }
  // Going to the background may be the last the game sees: every save asked
  // for reaches the disk first.
  platform_->AddAppStateListener([](engine::platform::AppState state) {
    if (state == engine::platform::AppState::Background) {
      engine::storage::WaitForStoreWrites();
      engine::storage::PictureWrites().Wait();
    }
  });
  engine_ = std::make_unique<engine::Engine>();
  seed_ = options_.seed ? *options_.seed : std::random_device{}();
  engine_->random().Seed(seed_);
  engine::Log("Starting" + std::string(options_.headless ? " headless" : "") + ", seed " +
              std::to_string(seed_));
  engine::Log("Assets in " + engine::platform::AssetsDir().string());
  ui_ = std::make_unique<engine::ui::UiSystem>(*engine_, *platform_);
  ui_->focusRing().color = scenes::look::kInk;
  scenes::RegisterAll(*engine_);
  engine_->LoadSceneNow(0);
  lastFrame_ = std::chrono::steady_clock::now();
}

App::~App() {
  script_.reset();
  engine::storage::SetFileChangeListener(nullptr);
  ui_.reset();
  engine_.reset();
  engine::storage::WaitForStoreWrites();    // quitting: the last save reaches the disk
  engine::storage::PictureWrites().Wait();  // and the photographs being written
  platform_.reset();
  if (frameTimes_) std::fclose(frameTimes_);
  engine::storage::CloseLogFile();
}

bool App::quitting() const {
  return engine_->quitRequested() || platform_->closeRequested();
}

void App::Frame() {
  platform_->PumpEvents();
  if (platform_->paused()) {
    // Out of focus or out of sight: the game stands still (the platform has
    // paused the sound) and comes back where it was.
    lastFrame_ = std::chrono::steady_clock::now();
    platform_->RedrawIfSpoiled();
    platform_->WaitForNextFrame();
    return;
  }
  // Scripts and headless play step fixed sixtieths; a window follows the clock.
  float dt = kStep;
  auto now = std::chrono::steady_clock::now();
  if (!platform_->headless() && !script_ && options_.script.empty() && !options_.monkey)
    dt = std::clamp(std::chrono::duration<float>(now - lastFrame_).count(), 0.0f, 0.1f);
  lastFrame_ = now;
  auto t = std::chrono::steady_clock::now();
  const int drawnBefore = platform_->framesDrawn();
  engine_->Step(dt);
  // Where there is no writer thread, the saves asked for take a slice of
  // every frame until they are written, and the preferences and the
  // photographs are written.
  engine::storage::BackgroundWriter().RunPending(engine::storage::kStoreWriteSlice);
  engine::storage::Preferences::RunPendingSharedWrites();
  engine::storage::PictureWrites().RunPending();
  const double stepMs = MsSince(t);
  if (options_.time) stepMs_.push_back(stepMs);
  if (frameTimes_) WriteFrameTimes(stepMs, platform_->framesDrawn() != drawnBefore);
  if (options_.time) NoteTimes();
  platform_->WaitForNextFrame();
}

bool App::PlayScriptSlice() {
  // A script plays the game as it is once the page has all its assets: its
  // clock stands still until the later ones are in, so that it plays as it
  // does on the desktop.
  if (!engine::platform::LaterAssetsArrived()) {
    platform_->DrawFrame();
    return true;
  }
  // Timing its frames, it plays as a player's page does: a frame a display
  // frame, each drawn.
  if (frameTimes_) return script_->Advance();
  const auto sliceEnd = std::chrono::steady_clock::now() + kScriptSlice;
  platform_->PauseDrawing(true);
  bool going = true;
  while (going && std::chrono::steady_clock::now() < sliceEnd) going = script_->Advance();
  platform_->PauseDrawing(false);
  auto t = std::chrono::steady_clock::now();
  platform_->DrawFrame();
  if (options_.time) drawMs_.push_back(MsSince(t));
  return going;
}

void App::NoteTimes() {
  if (startupMs_ < 0) {
    if (platform_->headless()) platform_->Capture();  // the first drawn frame
    startupMs_ = MsSince(started_);
    std::printf("first drawn frame after %.1f ms\n", startupMs_);
  }
  const engine::Scene* scene = engine_->activeScene();
  if (scene && scene->name != sceneShown_) {
    sceneShown_ = scene->name;
    std::printf("in \"%s\" after %.1f ms\n", sceneShown_.c_str(), MsSince(started_));
  }
}

void App::WriteFrameTimes(double stepMs, bool drawn) {
  const engine::Scene* scene = engine_->activeScene();
  const double drawMs = drawn ? platform_->lastDrawMs() : 0;
  const int rastered = drawn ? platform_->graphics().rastersMadeInFrame() : 0;
  std::fprintf(frameTimes_, "%ld\t%s\t%d\t%.3f\t%.3f\t", ++frameNumber_,
               scene ? scene->name.c_str() : "-", script_ ? script_->line() : 0, stepMs - drawMs,
               drawMs);
  if (!drawn)
    std::fprintf(frameTimes_, "not drawn\t0\n");
  else if (!platform_->lastFrameChanged())
    std::fprintf(frameTimes_, "unchanged\t0\n");
  else if (rastered > 0)
    std::fprintf(frameTimes_, "%d rasters\t%d\n", rastered,
                 platform_->graphics().standInsInFrame());
  else
    std::fprintf(frameTimes_, "-\t%d\n", platform_->graphics().standInsInFrame());
}

bool App::Screenshot(const std::filesystem::path& file) {
  platform_->NewFrame();  // draw what is there now, scene loads included
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  return engine::platform::SavePng(platform_->Capture(), file);
}

int App::RefuseSecondCopy() const {
  const std::string language =
      game::LanguageWithoutStores(engine::storage::DataFolder() / "prefs.json");
  const std::string text = game::Say("app.already_open").Text(language);
  std::fprintf(stderr, "dressup: %s\n", text.c_str());
  if (!options_.headless)
    engine::platform::ShowMessage(game::Say("game.title").Text(language), text);
  engine::platform::ReportScriptEnd(kAlreadyOpenExitCode);  // a page's script ends here
  return kAlreadyOpenExitCode;
}

int App::Run() {
  if (alreadyOpen_) return RefuseSecondCopy();
  if (!options_.script.empty()) {
    script_ = std::make_unique<ScriptDriver>(*this);
    script_->SetShotsFolder(options_.shotsDir);
    if (!script_->Start(options_.script)) {
      engine::platform::ReportScriptEnd(script_->code());
      return script_->code();
    }
  } else if (options_.monkey) {
    int code = RunMonkey();
    if (options_.time) PrintTimes();
    return code;
  } else if (platform_->headless()) {
    int code = RunHeadlessDemo();
    if (options_.time) PrintTimes();
    return code;
  }
  engine::platform::RunMainLoop([this] { return LoopTurn(); });
  if (engine::platform::InBrowser()) return 0;  // the page calls LoopTurn from now on
  if (options_.time) PrintTimes();
  return exitCode_;
}

bool App::LoopTurn() {
  if (script_) {
    if (!engine::platform::InBrowser()) {
      if (script_->Advance()) return true;
    } else if (PlayScriptSlice()) {
      return true;
    }
    exitCode_ = script_->code();
    script_.reset();
    if (frameTimes_) std::fflush(frameTimes_);  // a page reads them once its script ends
    engine::platform::ReportScriptEnd(exitCode_);
    if (!engine::platform::InBrowser()) return false;
    if (options_.time) PrintTimes();
    return !quitting();  // the page plays on after its script
  }
  if (quitting() || (options_.frames >= 0 && framesPlayed_ >= options_.frames)) return false;
  Frame();
  ++framesPlayed_;
  return true;
}

int App::RunHeadlessDemo() {
  int frames = options_.frames >= 0 ? options_.frames : kDemoFrames;
  for (int n = 0; n < frames && !quitting(); ++n) Frame();
  std::filesystem::path shot = engine::storage::DataFolder() / "screenshot.png";
  if (!Screenshot(shot)) return 1;
  const engine::Scene* scene = engine_->activeScene();
  std::printf("Played %.1f s headless, now in \"%s\"; the screen is in %s\n", frames * kStep,
              scene ? scene->name.c_str() : "", shot.c_str());
  return 0;
}

int App::RunMonkey() {
  constexpr long kReportEvery = 250;
  MonkeyReport r = Monkey(*this, seed_).Play(options_.monkey, kReportEvery);
  std::string scenes;
  for (const auto& s : r.scenes) scenes += (scenes.empty() ? "" : ", ") + s;
  std::printf(
      "monkey: seed %u, %ld actions (%ld taps, %ld drags, %ld typed, %ld keys, %ld waits) in %s; "
      "resident "
      "memory %.1f MB at the start, %.1f MB at the end, %.1f MB at most\n",
      seed_, r.actions, r.taps, r.drags, r.typed, r.keys, r.waits, scenes.c_str(),
      r.residentStartKb / 1024.0, r.residentEndKb / 1024.0, r.residentPeakKb / 1024.0);
  return r.actions == options_.monkey ? 0 : 1;
}

void App::PrintTimes() const {
  std::printf("start-up to the first drawn frame: %.1f ms\n", startupMs_);
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("peak resident memory: %.1f MB\n", usage.ru_maxrss / 1024.0);
  if (stepMs_.empty()) return;
  std::vector<double> sorted = stepMs_;
  std::sort(sorted.begin(), sorted.end());
  // The mean too: a web page's clock counts in tenths of a millisecond.
  double total = 0;
  for (double ms : sorted) total += ms;
  std::printf(
      "frames: %zu, step median %.3f ms, mean %.3f ms, 95th %.3f ms, max %.3f ms; %d frames "
      "drawn\n",
      sorted.size(), sorted[sorted.size() / 2], total / sorted.size(),
      sorted[sorted.size() * 95 / 100], sorted.back(), platform_->framesDrawn());
  if (drawMs_.empty()) return;
  sorted = drawMs_;
  std::sort(sorted.begin(), sorted.end());
  std::printf("frames drawn between script steps: %zu, median %.3f ms, 95th %.3f ms\n",
              sorted.size(), sorted[sorted.size() / 2], sorted[sorted.size() * 95 / 100]);
}

}  // namespace app
