#pragma once
#include <ctime>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/image.h"

namespace game {

// Photographs the screen into the gallery album, with a one-frame flash, and
// shows a picture picked from the gallery until the player closes it.
class TakeScreenshot : public engine::Component {
 public:
  static inline engine::Ref<TakeScreenshot> instance;
  // Pictures picked from the gallery are read at most this large.
  static constexpr int kPickedSize = 1024;

  engine::Ref<engine::GameObject> blink;  // the flash
  std::string GameName;                   // the gallery album
  std::string ScreenShotName;             // the pictures' file name prefix
  engine::Ref<engine::ui::Image> ScreenImg;
  // What a picked picture shows in (ScreenImg within it), with its close button.
  engine::Ref<engine::GameObject> pickedView;
  // Shown for a few seconds after the flash when the picture could not be
  // kept, with one of its two texts: asking a grown-up for the permission,
  // or, when the disk is full, saying there is no room for more pictures.
  engine::Ref<engine::GameObject> notSavedNotice;
  engine::Ref<engine::GameObject> askText;
  engine::Ref<engine::GameObject> noRoomText;
  static constexpr float kNoticeSeconds = 2.5f;

  void Awake() override { instance = this; }

  void TakeAShot();
  // Photographs only the screen's part under `part` (a look's preview), and
  // shows `saved` for a moment once the picture is kept.
  void TakeAShotOf(engine::Ref<engine::GameObject> part, engine::Ref<engine::GameObject> saved);
  static constexpr float kSavedSeconds = 1.5f;
  void GetFromGaller();
  // The answer of the gallery's picker: a file path, or none when cancelled.
  void OnPicked(const std::optional<std::string>& path);

  // The wall clock the pictures are named by; tests fix it.
  static inline std::function<std::time_t()> wallClock = [] { return std::time(nullptr); };

 private:
  engine::Routine CaptureIt(engine::Ref<engine::GameObject> part = {},
                            engine::Ref<engine::GameObject> savedNotice = {});
};

// prefix + "yyyy-MM-dd_HH-mm-ss" + ".png" of a local date and time.
std::string PictureFileName(const std::string& prefix, const std::tm& local);

// Waits `seconds` of scaled time, then shows or hides the object if it still exists.
engine::Routine ObjectActivation(float seconds, engine::Ref<engine::GameObject> object, bool show);

}  // namespace game
