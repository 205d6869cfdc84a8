#pragma once
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace game {

// Tells the player, once each time the game starts, that a save did not
// reach the disk (a full or read-only data folder, a file that could not be
// read): a small note over the screen for a few seconds that takes no taps.
// Play goes on, and every later save tries again. The object keeps itself
// across scene loads; a second copy destroys itself.
class SaveNotice : public engine::Component {
 public:
  static inline engine::Ref<SaveNotice> Instance;
  static constexpr float kShownSeconds = 4;  // real time: it also runs out during a pause

  engine::Ref<engine::GameObject> panel;  // the note, hidden until needed

  void Awake() override;
  void Update() override;

  // Whether the note has been shown in this run of the game.
  static bool ShownThisRun() { return shown_; }
  // Forgets the problems so far and that the note was shown (a new run).
  static void StartNewRunForTests();

 private:
  static inline bool shown_ = false;
  static inline int problemsBefore_ = 0;  // save problems that belong to an earlier run
  double hideAt_ = -1;
};

}  // namespace game
