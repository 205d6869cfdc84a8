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
// sends.
class GrownUpsCorner : public engine::Component {
 public:
  engine::Ref<engine::GameObject> panel;  // "GrownUpsCornerPanel"
  engine::Ref<engine::ui::Text> advertsTodayTxt, advertsWeekTxt, playTodayTxt, privacyTxt;
  // Opens the consent form again; the scene binds it.
  std::function<void()> reopenConsent;

  // The settings' button: the check, then the panel with today's figures.
  void Open();
  void Close();
  // The privacy button: the consent form over the corner.
  void ChangePrivacyAnswer();
  // Fills the figures and the answer in.
  void Refresh();
};

}  // namespace game
