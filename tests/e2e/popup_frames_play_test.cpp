// Popups of every shape stand on the same frame pictures: drawn in nine
// parts, each frame's rim is as wide as its art draws it, on every side and
// whatever the popup's size (stretched, a wide low panel would have a thin
// top and bottom and thick sides).
#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/ui/rect.h"
#include "tests/support/app_fixture.h"
#include "tests/support/ui_fixture.h"

namespace {

using testing_support::Rgb;
using testing_support::UiTest;

class PopupFramesPlayTest : public testing_support::AppScriptTest {
 protected:
  // The frame's rim on three sides: the canvas units from its box's edge to
  // the first pixel of its white face, below the close button and above the
  // popup's content on the left and right, at the middle of the top.
  struct Rim {
    int left, right, top;
  };
  Rim RimOf(const std::string& frame) {
    engine::GameObject* object = nullptr;
    for (engine::GameObject* g : game->engine().FindAll(frame))
      if (g->activeInHierarchy()) object = g;
    EXPECT_NE(object, nullptr) << frame;
    if (!object) return {};
    const engine::platform::Quad q = engine::ui::WorldQuad(*object);
    const float l = q.p[0].x, r = q.p[1].x, t = q.p[2].y;
    game->platform().NewFrame();
    const engine::platform::Picture shot = game->platform().Capture();
    auto white = [&](float x, float y) {
      const Rgb p = UiTest::Pixel(shot, {x, y});
      return p[0] > 245 && p[1] > 245 && p[2] > 245;
    };
    auto run = [&](float x, float y, float dx, float dy) {
      int n = 0;
      while (n < 200 && !white(x + n * dx, y + n * dy)) ++n;
      return n;
    };
    const float midX = (l + r) / 2, y = t - 130;
    return {run(l + 0.5f, y, 1, 0), run(r - 0.5f, y, -1, 0), run(midX, t - 0.5f, 0, -1)};
  }
};

TEST_F(PopupFramesPlayTest, EveryPopupsRimIsAsWideAsItsArtOnEverySide) {
  struct Popup {
    const char* frame;
    const char* open;  // played from where the last one left off
  };
  const Popup popups[] = {
      {"SettingPanel/Frame", "wait 5.3\ntap SettingsButton\nwait 1\n"},
      {"LanguagePanel/Frame", "tap LanguageButton\nwait 1\n"},
      {"ExitPanel/Frame",
       "tap LanguagePanel/CloseButton\ntap SettingPanel/CloseButton\ntap ExitButton\nwait 1\n"},
      {"PicturePanel/Frame",
       "tap ExitPanel/CloseButton\ntap DesignModeButton\nwait 5.5\ntap DoneButton\nwait 1\n"},
  };
  int panelRim = 0;
  for (const Popup& p : popups) {
    SCOPED_TRACE(p.frame);
    ASSERT_EQ(Play(p.open), "");
    const Rim rim = RimOf(p.frame);
    EXPECT_GT(rim.left, 10);
    EXPECT_LT(rim.left, 60);
    EXPECT_NEAR(rim.right, rim.left, 1);
    EXPECT_NEAR(rim.top, rim.left, 1);
    // The panels of every size have the one art's rim.
    if (std::string(p.frame) != "LanguagePanel/Frame") {
      if (!panelRim) panelRim = rim.left;
      EXPECT_NEAR(rim.left, panelRim, 1);
    }
  }
}

}  // namespace
