/*
 * Builds the grown-ups' popup: lines on adverts, play time, privacy and doll motion, a note on
 * data, and buttons for the privacy answer and the motion setting. The GrownUpsCorner component on
 * the panel keeps pointers to the lines, and the buttons call back into it through a checked Ref.
 */
#include "game/grownups/grown_ups_corner.h"

#include "engine/ui/builders.h"
#include "game/ads/consent_management_system.h"
#include "scenes/kit.h"
#include "scenes/parts/menu_panels.h"

namespace scenes {

using engine::GameObject;
using engine::Ref;
namespace ui = engine::ui;

game::GrownUpsCorner& BuildGrownUpsCorner(GameObject& canvas) {
  GameObject& panel =
      AddPopup(canvas, "GrownUpsCornerPanel", Say("grownup.title"), {960, 1700}, "popup");
  auto& corner = panel.AddComponent<game::GrownUpsCorner>();
  Ref<game::GrownUpsCorner> c(&corner);
  corner.panel = &panel;
  // Adds a line with no text yet, for the corner to fill in. The panel owns the label, so the
  // returned pointer is good only while the panel exists.
  auto line = [&panel](const char* name, float y) {
    ui::Text& text = AddLabel(panel, name, {0, y}, {840, 80}, "", 42, look::kInk, false);
    return &text;
  };
  ui::AddImage(panel, "Picture", {0, 545}, {100, 100}, Art("glyph_lock")).acceptsTaps = false;
  corner.advertsTodayTxt = line("AdvertsTodayText", 445);
  corner.advertsWeekTxt = line("AdvertsWeekText", 360);
  corner.playTodayTxt = line("PlayTimeTodayText", 275);
  corner.privacyTxt = line("PrivacyText", 150);
  AddArtButton(
      panel, "PrivacyButton", {0, 20}, {600, 160}, "button_wide_blue", Say("corner.privacy_button"),
      [c] {
        if (c) c->ChangePrivacyAnswer();
      },
      look::kPurple);
  ui::Text& note = AddLabel(panel, "KeptAndSentText", {0, -300}, {840, 300},
                            Say("corner.data_note"), 38, look::kInk, false);
  note.wrap = true;
  // The doll's motion as it is set now, and the button that turns it down or up.
  corner.motionTxt = line("MotionText", -510);
  AddArtButton(
      panel, "MotionButton", {0, -640}, {600, 150}, "button_wide_blue", Say("corner.motion_button"),
      [c] {
        if (c) c->ToggleMotion();
      },
      look::kPurple);
  AddCloseButton(panel, [c] {
    if (c) c->Close();
  });
  // The consent form again, whatever was answered before; the corner then
  // shows the new answer.
  corner.reopenConsent = [c] {
    // The form answers later, when the panel may already be gone, so the inner callback checks `c`
    // again before refreshing.
    game::ConsentManagementSystem::ReopenConsentForm([c] {
      if (c) c->Refresh();
    });
  };
  return corner;
}

}  // namespace scenes
