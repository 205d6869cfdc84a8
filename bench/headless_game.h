#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/platform/platform.h"
#include "engine/ui/ui_system.h"

namespace bench {

// The preferences of a returning player: the profile is filled in, so the
// main menu opens without the profile editor.
inline constexpr char kReturningPlayerPrefs[] = R"({"IsInfoPanel_Set": 1})";

// A headless game without sound on a data folder of its own
// (`base`/dressup-`name`-<pid>, removed afterwards), for benchmarks that play
// real screens: every frame is drawn, as in a window, so that a frame's time
// is what the player waits for. The benchmark registers the scenes it needs.
class HeadlessGame {
 public:
  // `prefs` is the text of the "prefs.json" the game starts from (none when empty).
  explicit HeadlessGame(const std::string& name, const std::string& prefs = "",
                        const std::filesystem::path& base = std::filesystem::temp_directory_path());
  ~HeadlessGame();
  HeadlessGame(const HeadlessGame&) = delete;
  HeadlessGame& operator=(const HeadlessGame&) = delete;

  const std::filesystem::path& folder() const { return dir_; }
  engine::Engine& engine() { return *engine_; }
  engine::platform::Platform& platform() { return *platform_; }

 private:
  std::filesystem::path dir_;
  std::unique_ptr<engine::platform::Platform> platform_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<engine::ui::UiSystem> ui_;
};

}  // namespace bench
