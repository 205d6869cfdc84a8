/*
 * Puts a multiplication in front of a guarded action and holds that action's two callbacks until
 * the check ends. A right answer, the third wrong one, the close button and a newer request all
 * end in Finish, which runs at most one callback and drops both. The lock is timed on the engine's
 * unscaled clock through lockedUntil_, and its end is also stored as UTC text so that Awake can
 * take it up in the next run.
 */
#include "game/grownups/grown_up_check.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/storage/preferences.h"
#include "game/content/language.h"
#include "game/state/first_copy.h"
#include "game/state/pref_keys.h"
#include "game/state/utc_clock.h"
#include "services/settings.h"

namespace game {

bool GrownUpCheck::Ask(std::function<void()> onPassed, std::function<void()> onClosed) {
  GrownUpCheck* check = Instance.get();
  if (!check) {
    engine::Log("No grown-up check in this scene: what it guards stays shut");
    return false;
  }
  check->Open(std::move(onPassed), std::move(onClosed));
  return true;
}

void GrownUpCheck::Awake() {
  if (!KeepTheFirstCopy(*this, Instance)) return;
  const std::string until =
      engine::storage::Preferences::Shared().GetString(PrefKeys::GrownUpCheckShut);
  if (auto end = ParseUtc(until)) {
    const double left = static_cast<double>(*end) - UtcClock::Now();
    // The stored end is wall-clock time, so only the remainder is carried over to this run's
    // clock. With the device clock set back an hour the remainder would be over 3600 s; the cap
    // holds it to 60.
    if (left > 0) lockedUntil_ = Now() + std::min(left, kLockSeconds);  // a clock set back
  }
}

double GrownUpCheck::Now() const {
  return engine::Engine::Current().clock().unscaledTime;
}

bool GrownUpCheck::open() const {
  return panel && panel->activeSelf();
}

bool GrownUpCheck::locked() const {
  return lockedUntil_ >= 0 && Now() < lockedUntil_;
}

void GrownUpCheck::Open(std::function<void()> onPassed, std::function<void()> onClosed) {
  // Has to run before the new callbacks are stored, or the newcomer's onClosed would be called in
  // place of the old one.
  if (open()) Finish(false);  // a check already open is for what opened it
  onPassed_ = std::move(onPassed);
  onClosed_ = std::move(onClosed);
  // The panel opens even when locked, with the callbacks kept: closing it runs onClosed_, and
  // waiting it out brings a question through Update.
  if (locked()) {
    ShowLocked();
  } else {
    showingLock_ = false;
    if (answerRow) answerRow->SetActive(true);
    if (messageTxt) ShowWords(*messageTxt, Say("grownup.message"));
    NewQuestion();
  }
  gameObject().SetAsLastSibling();  // above the advert views
  if (panel) panel->SetActive(true);
}

void GrownUpCheck::ShowLocked() {
  showingLock_ = true;
  if (answerRow) answerRow->SetActive(false);
  if (questionTxt) questionTxt->text.clear();
  if (messageTxt) ShowWords(*messageTxt, Say("grownup.locked"));
}

void GrownUpCheck::Update() {
  // Shut while it was open: the minute is over, so ask again.
  if (showingLock_ && open() && !locked()) {
    showingLock_ = false;
    if (answerRow) answerRow->SetActive(true);
    if (messageTxt) ShowWords(*messageTxt, Say("grownup.message"));
    NewQuestion();
  }
}

void GrownUpCheck::NewQuestion() {
  if (auto scripted = services::ScriptedGrownUpQuestion()) {
    first_ = scripted->first;
    second_ = scripted->second;
  } else {
    std::uniform_int_distribution<int> firsts(kFirstMin, kFirstMax),
        seconds(kSecondMin, kSecondMax);
    // Products are compared, not factors, so 24 x 3 does not follow 12 x 6: both are 72. The first
    // question is unaffected, as the product starts at 0 and the smallest drawn is 36.
    const int before = answer();
    do {
      first_ = firsts(random_);
      second_ = seconds(random_);
    } while (answer() == before);  // a wrong answer never meets the same question
  }
  if (questionTxt)
    ShowWords(*questionTxt, Say("grownup.question").With("first", first_).With("second", second_));
  if (answerField) answerField->SetText("");
}

bool GrownUpCheck::IsAnswer(const std::string& typed, int answer) {
  size_t begin = typed.find_first_not_of(' ');
  size_t end = typed.find_last_not_of(' ');
  if (begin == std::string::npos || answer < 0) return false;
  const std::string digits = typed.substr(begin, end - begin + 1);
  for (char c : digits)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  // Compared as text and not parsed, so a very long entry cannot overflow and "084" differs from
  // "84".
  return digits == std::to_string(answer);
}

void GrownUpCheck::Check() {
  if (!open() || locked()) return;
  if (IsAnswer(answerField ? answerField->text() : std::string(), answer())) {
    wrongInARow_ = 0;
    Finish(true);
    return;
  }
  // The count outlives Close, so shutting the panel and asking again brings no fresh tries. Only a
  // right answer or the lock resets it.
  if (++wrongInARow_ >= kWrongAnswersAllowed) {
    wrongInARow_ = 0;
    lockedUntil_ = Now() + kLockSeconds;
    engine::storage::Preferences::Shared().SetString(
        PrefKeys::GrownUpCheckShut,
        FormatUtc(static_cast<int64_t>(std::ceil(UtcClock::Now() + kLockSeconds))));
    engine::Log("Grown-up check: three wrong answers, shut for a minute");
    Finish(false);
    return;
  }
  if (messageTxt) ShowWords(*messageTxt, Say("grownup.wrong"));
  NewQuestion();
}

void GrownUpCheck::Close() {
  if (open()) Finish(false);
}

// The callback is moved out, both members are cleared and the panel is hidden before it runs. It
// may open the check again at once, and clearing afterwards would wipe the callbacks of that new
// request.
void GrownUpCheck::Finish(bool passed) {
  auto run = passed ? std::move(onPassed_) : std::move(onClosed_);
  onPassed_ = nullptr;
  onClosed_ = nullptr;
  if (answerField) answerField->SetText("");
  if (panel) panel->SetActive(false);
  if (run) run();
}

}  // namespace game
