/*
 * Fills and shows a panel of figures and settings once the grown-up check has been passed. Refresh
 * reads everything anew from the usage log, the motion setting and the stored consent choice, and
 * the corner keeps no copy of them. It runs before the panel is shown and again after the motion
 * is switched.
 */
#include "game/grownups/grown_ups_corner.h"

#include <cmath>

#include "game/content/language.h"
#include "game/grownups/grown_up_check.h"
#include "game/grownups/usage_log.h"
#include "game/state/doll_motion.h"
#include "services/consent_service.h"

namespace game {

void GrownUpsCorner::Open() {
  // The check can outlast the scene that holds this corner, so the callback keeps a Ref and looks
  // it up when the answer comes.
  engine::Ref<GrownUpsCorner> self(this);
  GrownUpCheck::Ask([self] {
    GrownUpsCorner* corner = self.get();
    if (!corner || !corner->panel) return;
    corner->Refresh();
    corner->panel->SetActive(true);
  });
}

void GrownUpsCorner::Close() {
  if (panel) panel->SetActive(false);
}

void GrownUpsCorner::ChangePrivacyAnswer() {
  // Calling an empty std::function throws, so an unbound button does nothing.
  if (reopenConsent) reopenConsent();
}

void GrownUpsCorner::ToggleMotion() {
  SetDollMotionOn(!DollMotionOn());
  Refresh();
}

void GrownUpsCorner::Refresh() {
  // Without a log the three figures read 0.
  const UsageLog* log = UsageLog::Instance.get();
  const int today = log ? log->AdvertsToday() : 0;
  const int week = log ? log->AdvertsInLastDays(7) : 0;
  // Only full minutes count: 119 s shows as 1.
  const int minutes = log ? static_cast<int>(std::floor(log->PlaySecondsToday() / 60)) : 0;
  if (advertsTodayTxt)
    ShowWords(*advertsTodayTxt, Say("corner.adverts_today").With("count", today));
  if (advertsWeekTxt) ShowWords(*advertsWeekTxt, Say("corner.adverts_week").With("count", week));
  if (playTodayTxt) ShowWords(*playTodayTxt, Say("corner.play_today").With("minutes", minutes));
  if (motionTxt)
    ShowWords(*motionTxt, DollMotionOn() ? Say("corner.motion_on") : Say("corner.motion_off"));
  if (privacyTxt) {
    using services::consent::Choice;
    const Choice choice = services::consent::ConsentInformation::StoredChoice();
    // Any stored choice other than accepted or declined reads as no answer yet.
    const Words answer = choice == Choice::Accepted   ? Say("corner.privacy_accepted")
                         : choice == Choice::Declined ? Say("corner.privacy_declined")
                                                      : Say("corner.privacy_none");
    ShowWords(*privacyTxt, answer);
  }
}

}  // namespace game
