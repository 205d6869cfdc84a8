// Ten minutes of ordinary play with every advert unit filling: contests and
// design rounds, an item tap every few seconds, "No thanks" at every reward.
// A child meets few full-screen adverts, at breaks only.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "tests/support/app_fixture.h"

namespace {

class AdvertCapPlayTest : public testing_support::AppScriptTest {
 protected:
  AdvertCapPlayTest() : AppScriptTest(5, true) {}

  engine::Engine& eng() { return game->engine(); }
  double PlayTime() { return eng().clock().unscaledTime; }
  // Lets a pause before an advert run out and closes a full-screen advert,
  // as a child does once its close button comes.
  void Settle() {
    for (int i = 0; i < 200; ++i) {
      if (Shown("AdvertPause")) {
        Step(0.25);
      } else if (Shown("AdvertCloseButton")) {
        ASSERT_EQ(Play("tap AdvertCloseButton\nwait 0.1\n"), "");
      } else if (Shown("TestAdvert") || Shown("AppOpenAdvert")) {
        Step(0.25);
      } else {
        return;
      }
    }
    FAIL() << "an advert would not go";
  }
  void Step(double seconds) { ASSERT_EQ(Play("wait " + std::to_string(seconds) + "\n"), ""); }
  // Waits in small steps, closing what comes meanwhile.
  void Wait(double seconds) {
    for (double t = 0; t < seconds; t += 0.25) {
      Step(0.25);
      Settle();
    }
  }
  void Tap(const std::string& name) {
    Settle();
    ASSERT_EQ(Play("tap " + name + "\n"), "") << name;
  }
  void Dress(int from) {
    static const char* categories[] = {"hair", "frock",   "shoes", "bag",  "eyes",
                                       "coat", "glasses", "mouth", "socks"};
    for (int i = 0; i < 9; ++i) {
      std::string c = categories[(from + i) % 9];
      Tap("Category_" + c);
      Tap("Item_" + c + "_1");
      Wait(3);
    }
  }
  void ContestRound(int round) {
    Tap("ContestModeButton");
    Wait(6);
    Dress(round);
    Tap("DoneButton");
    Tap("SubmitButton");
    Wait(17);
    Tap("NoThanksButton");
    Wait(12);
  }
  void DesignRound(int round) {
    Tap("DesignModeButton");
    Wait(6);
    Dress(round);
    Tap("DoneButton");
    Tap("SaveToArchiveButton");
    Wait(1);
    Tap("ArchivePanel/MenuButton");
    Wait(6);
  }
};

TEST_F(AdvertCapPlayTest, TenMinutesOfContestsAndDesignRoundsShowAtMostThreeFullScreenAdverts) {
  ASSERT_EQ(Play("wait 1\ntap ConsentNotNowButton\nwait 5.3\n"), "");
  for (int round = 0; PlayTime() < 600; ++round) {
    if (round % 2 == 0)
      ContestRound(round);
    else
      DesignRound(round);
    if (HasFatalFailure()) return;
  }
  const int shown = EventCount("Admob_iAd_Displayed_H_Ecpm");
  std::cout << "full-screen adverts in " << PlayTime() << " s of play: " << shown << "\n";
  EXPECT_LE(shown, 3);
  EXPECT_GE(shown, 2);  // the breaks after the first minutes do show one
}

}  // namespace
