#pragma once
#include <functional>
#include <random>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"

namespace game {

// The check that stands before real money, the consent form, leaving the
// game and the grown-ups' corner: a two-digit number times a one-digit
// number, answered in figures, which a young child cannot work out. Each
// wrong answer brings a new question; the third wrong answer in a row
// closes the check, and it stays shut for a minute (real time, so a pause
// does not stretch it; a restart of the game does not end it either). The numbers come from the
// device's own randomness, never from the game's seeded random numbers; only a script can fix them
// (services::ScriptedGrownUpQuestion).
//
// One check serves every scene: it keeps itself in the persistent area (a
// second copy brought by a scene destroys itself) and opens above
// everything, advert views included.
class GrownUpCheck : public engine::Component {
 public:
  static inline engine::Ref<GrownUpCheck> Instance;
  static constexpr int kWrongAnswersAllowed = 3;
  static constexpr double kLockSeconds = 60;
  static constexpr int kFirstMin = 12, kFirstMax = 99;  // the two-digit number
  static constexpr int kSecondMin = 3, kSecondMax = 9;  // the one-digit number

  engine::Ref<engine::GameObject> panel;      // "GrownUpCheckPanel"
  engine::Ref<engine::GameObject> answerRow;  // the field and the confirm button
  engine::Ref<engine::ui::Text> questionTxt, messageTxt;
  engine::Ref<engine::ui::InputField> answerField;

  // Opens the check of this run: `onPassed` runs once it is answered right,
  // `onClosed` when it is closed without (or found shut for now). False,
  // with a log line and nothing run, when there is no check.
  static bool Ask(std::function<void()> onPassed, std::function<void()> onClosed = {});

  // The first copy takes over a minute of being shut left by the last run.
  void Awake() override;
  void Update() override;

  void Open(std::function<void()> onPassed, std::function<void()> onClosed);
  // The confirm button: checks the typed answer.
  void Check();
  // The close button: hides the check; nothing it guards happens.
  void Close();

  bool open() const;
  // Whether three wrong answers have shut the check for now.
  bool locked() const;
  int answer() const { return first_ * second_; }
  // Whether `typed` is `answer` in figures and nothing else (spaces around it
  // aside): "84" for 84, never "84a", "8 4" or "084".
  static bool IsAnswer(const std::string& typed, int answer);

 private:
  void NewQuestion();
  void ShowLocked();
  void Finish(bool passed);
  double Now() const;

  std::mt19937 random_{std::random_device{}()};
  std::function<void()> onPassed_, onClosed_;
  int first_ = 0, second_ = 0;
  int wrongInARow_ = 0;
  double lockedUntil_ = -1;
  bool showingLock_ = false;
};

}  // namespace game
