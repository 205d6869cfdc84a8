#pragma once
#include <functional>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"

namespace game {

// The grown-ups' corner, opened from the settings behind the grown-up check:
// the advert answer given at the first start and a way to change it, the
// full-screen adverts shown today and in the last seven days and the play
// time today (from the UsageLog), and a plain note of what the game keeps and
// sends, and the doll's motion, which a grown-up can turn down for a child
// who dislikes it.
class GrownUpsCorner : public engine::Component {
 public:
  engine::Ref<engine::GameObject> panel;  // "GrownUpsCornerPanel"
  engine::Ref<engine::ui::Text> advertsTodayTxt, advertsWeekTxt, playTodayTxt, privacyTxt;
  engine::Ref<engine::ui::Text> motionTxt;  // the doll's motion as it is set
  // Opens the consent form again; the scene binds it.
  std::function<void()> reopenConsent;

  // The settings' button: the check, then the panel with today's figures.
  void Open();
  void Close();
  // The privacy button: the consent form over the corner.
  void ChangePrivacyAnswer();
  // The motion button: turns the doll's motion down, or up again.
  void ToggleMotion();
  // Fills the figures, the answer and the motion setting in.
  void Refresh();
};

}  // namespace game
