// The grown-ups' corner on the real main menu: behind the grown-up check, the
// full-screen adverts and the play time of each UTC day, kept in usage.json
// across starts, and the advert answer given.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/engine.h"
#include "engine/platform/input.h"
#include "game/grownups/usage_log.h"
#include "game/state/utc_clock.h"
#include "services/settings.h"
#include "tests/storage/files.h"
#include "tests/support/menu_fixture.h"

namespace {

class GrownUpsCornerTest : public MainMenuTest {
 protected:
  void SetUp() override {
    MainMenuTest::SetUp();
    services::Settings().scriptPlaying = true;
    services::Settings().grownUpCheck = {12, 7};
    WriteFile("consent.json", R"({"choice": "declined"})");
    ProfileDone();
  }
  game::UsageLog& log() { return *game::UsageLog::Instance; }
  void OpenCorner() {
    ASSERT_TRUE(Tap("SettingsButton"));
    ASSERT_TRUE(Tap("GrownUpsCornerButton"));
    ASSERT_TRUE(Shown("GrownUpCheckPanel"));
    EXPECT_FALSE(Shown("GrownUpsCornerPanel"));
    ASSERT_TRUE(Tap("GrownUpAnswerField"));
    platform().Inject(engine::platform::InputEvent::Typed("84"));
    Frames(1);
    ASSERT_TRUE(Tap("GrownUpConfirmButton"));
    ASSERT_TRUE(Shown("GrownUpsCornerPanel"));
  }
  // The game quits and starts again: a new log reads the file.
  void StartAgain() {
    eng().Destroy(log().gameObject());
    Frames(1);
    OpenMainMenu();
  }
};

TEST_F(GrownUpsCornerTest, ItCountsTheAdvertsShownAndThePlayTimeBehindTheCheck) {
  OpenMainMenuWithAdverts();
  ASSERT_TRUE(Tap("SpinButton"));
  ASSERT_TRUE(Tap("SpinVideoButton"));  // a rewarded video, chosen by the child
  Frames(1);
  ASSERT_TRUE(Shown("RewardedAdvert"));
  Coarse(5.2f);
  ASSERT_TRUE(CloseAdvert());
  eng().LoadSceneNow("MainMenu");
  Pass(125);
  const double played = log().PlaySecondsToday();
  EXPECT_GT(played, 125);
  EXPECT_LT(played, 150);  // the seconds stepped since the log began, nothing more
  OpenCorner();
  EXPECT_EQ(TextOf("AdvertsTodayText"), "Full-screen adverts today: 1");
  EXPECT_EQ(TextOf("AdvertsWeekText"), "Full-screen adverts in the last 7 days: 1");
  EXPECT_EQ(TextOf("PlayTimeTodayText"),
            "Play time today: " + std::to_string(static_cast<int>(played / 60)) + " min");
  EXPECT_EQ(TextOf("PrivacyText"), "Your answer about adverts: no");
  EXPECT_NE(TextOf("KeptAndSentText").find("nothing leaves the device"), std::string::npos);
  ASSERT_TRUE(Tap("GrownUpsCornerPanel/CloseButton"));
  EXPECT_FALSE(Shown("GrownUpsCornerPanel"));
}

TEST_F(GrownUpsCornerTest, EachUtcDayIsCountedApartAndKeptAcrossStarts) {
  // 2026-03-01 10:00 UTC: two adverts and a minute of play.
  OpenMainMenu();
  game::UsageLog::FullScreenAdvertShown();
  game::UsageLog::FullScreenAdvertShown();
  Pass(60);
  // Six days later, at 23:59:30, then past midnight into the seventh.
  game::UtcClock::AdvanceForTests(6 * 86400 + 13 * 3600 + 59 * 60 + 30 - 60);
  game::UsageLog::FullScreenAdvertShown();
  EXPECT_EQ(log().AdvertsToday(), 1);
  EXPECT_EQ(log().AdvertsInLastDays(7), 3);
  Pass(40);
  EXPECT_EQ(log().AdvertsToday(), 0);
  EXPECT_EQ(log().AdvertsInLastDays(7), 1);  // the first day is eight days back now
  EXPECT_LT(log().PlaySecondsToday(), 11);

  StartAgain();
  EXPECT_EQ(log().AdvertsInLastDays(7), 1);
  EXPECT_EQ(log().AdvertsInLastDays(8), 3);
  const auto file = nlohmann::json::parse(storage_test::ReadRaw(dataDir() / "usage.json"))["days"];
  ASSERT_EQ(file.size(), 3u);
  EXPECT_EQ(file[0]["day"], "2026-03-01");
  EXPECT_EQ(file[0]["fullScreenAdverts"], 2);
  EXPECT_GE(file[0]["playSeconds"].get<double>(), 60);
  EXPECT_EQ(file[2]["day"], "2026-03-08");
}

TEST_F(GrownUpsCornerTest, ADamagedUsageFileIsSetAsideAndCountingStartsAfresh) {
  WriteFile("usage.json", R"({"days": "many"})");
  OpenMainMenu();
  EXPECT_EQ(log().AdvertsInLastDays(7), 0);
  game::UsageLog::FullScreenAdvertShown();
  StartAgain();
  EXPECT_EQ(log().AdvertsToday(), 1);
}

}  // namespace
