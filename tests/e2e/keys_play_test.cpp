// The game played without a pointer: a whole contest by the keyboard and by
// a gamepad (the ring moves between the buttons, scroll views bring the
// focused one into view), Escape and the back key on every panel, F11 and
// Alt+Return remembered, and a window out of focus standing still.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/platform.h"
#include "engine/storage/preferences.h"
#include "tests/support/app_fixture.h"

namespace {
using engine::platform::WindowChange;

// One contest, each step a device's word: {first} shows the ring, {ok}
// taps, {up} ... {right} move it.
constexpr const char* kContest =
    "wait 7\n"
    // The menu: the ring starts at the top left (the settings), the contest
    // button is below the left column.
    "{first}\n"
    "expect SettingsButton focused\n"
    "{down}\n{down}\n{down}\n"
    "expect ContestModeButton focused\n"
    "{ok}\n"
    "wait 5.3\n"
    "expect Character shown\n"
    "{first}\n"
    "expect HomeButton focused\n"
    "{down}\n{down}\n"
    "expect Category_mouth focused\n"
    "{right}\n"
    "{ok}\n"
    // Up into the item row, left to the free item.
    "{up}\n{left}\n"
    "expect Item_hair_1 focused\n"
    "{ok}\n"
    "expect Item_hair_1/Selected shown\n"
    // Right along the category bar, past its edge: it scrolls.
    "{down}\n{right}\n{right}\n{right}\n{right}\n{right}\n{right}\n{right}\n"
    "expect Category_coat focused\n"
    "{ok}\n"
    "{up}\n{left}\n"
    "expect Item_coat_1 focused\n"
    "{ok}\n"
    "expect coat shown\n"
    "{up}\n"
    "expect TintButton3 focused\n"
    "{ok}\n"
    "{right}\n"
    "expect DoneButton focused\n"
    "{ok}\n"
    // The submit popup covers the ring's button: the next key shows the ring
    // on the popup's first button, then right to go.
    "expect SubmitPopup shown\n"
    "{ok}\n"
    "expect BackButton focused\n"
    "{right}\n"
    "{ok}\n"
    "wait 17\n"
    "expect LevelCompletePanel shown\n"
    "expect-text PlayerScoreText 12\n"
    "{first}\n"
    "{down}\n"
    "expect NoThanksButton focused\n"
    "{ok}\n"
    "wait 1\n"
    "expect-text CoinsText 312\n"
    "wait 9\n"
    "expect ContestModeButton shown\n";

std::string ForDevice(std::string script, const std::map<std::string, std::string>& words) {
  for (const auto& [word, command] : words)
    script = std::regex_replace(script, std::regex("\\{" + word + "\\}"), command);
  return script;
}

using DeviceWords = std::map<std::string, std::string>;
const std::map<std::string, DeviceWords> kDevices = {
    {"Keyboard",
     {{"first", "key Tab"},
      {"ok", "key Return"},
      {"up", "key Up"},
      {"down", "key Down"},
      {"left", "key Left"},
      {"right", "key Right"}}},
    // The stick steps like the D-pad.
    {"Gamepad",
     {{"first", "pad StickDown"},
      {"ok", "pad A"},
      {"up", "pad Up"},
      {"down", "pad Down"},
      {"left", "pad StickLeft"},
      {"right", "pad Right"}}},
};

class KeysPlayTest : public testing_support::AppScriptTest {
 protected:
  KeysPlayTest() : AppScriptTest(3) {}
};

class ContestWithoutAPointer : public KeysPlayTest,
                               public ::testing::WithParamInterface<std::string> {};

TEST_P(ContestWithoutAPointer, FromTheMenuToTheReward) {
  ASSERT_EQ(Play(ForDevice(kContest, kDevices.at(GetParam()))), "");
  std::ifstream in(data.path() / "SavedGame.json");
  EXPECT_EQ(nlohmann::json::parse(in)["Coins"], 312);
}

INSTANTIATE_TEST_SUITE_P(Devices, ContestWithoutAPointer, ::testing::Values("Keyboard", "Gamepad"),
                         [](const auto& device) { return device.param; });

TEST_F(KeysPlayTest, EscapeClosesTheTopPanelOrGoesBackAndAsksOnTheMenu) {
  // On the menu: each panel closes, a popup over a panel first (a field
  // being typed into does not keep it open), a book's page goes back to its
  // cover; with nothing open Escape asks
  // whether to leave. Dressing: the popups close, then Escape goes home.
  // Design mode: the album over the archive, then the archive, the picture
  // panel, home.
  ASSERT_EQ(Play("wait 7\n"
                 "tap SettingsButton\n"
                 "expect SettingPanel shown\n"
                 "key Escape\n"
                 "expect SettingPanel hidden\n"
                 "tap ProfileButton\n"
                 "tap EditButton\n"
                 "tap NameField\n"
                 "type Mia\n"
                 "key Escape\n"
                 "expect ProfileEditor hidden\n"
                 "expect ProfilePanel shown\n"
                 "key Back\n"
                 "expect ProfilePanel hidden\n"
                 "tap DailyRewardButton\n"
                 "wait 1.2\n"
                 "expect PopupReward shown\n"
                 "pad B\n"
                 "expect PopupReward hidden\n"
                 "expect DailyRewardPanel shown\n"
                 "key Escape\n"
                 "expect DailyRewardPanel hidden\n"
                 "tap SpinButton\n"
                 "wait 1\n"
                 "expect SpinPanel shown\n"
                 "key Escape\n"
                 "wait 1\n"
                 "expect SpinPanel hidden\n"
                 "tap ShopButton\n"
                 "tap GemPack0\n"
                 "tap GetGemsWihRealPrice/ConfirmButton\n"
                 "expect GrownUpCheckPanel shown\n"
                 "key Escape\n"
                 "expect GrownUpCheckPanel hidden\n"
                 "expect ShopPanel shown\n"
                 "tap CoinPack0\n"
                 "expect GetCoinWihGems shown\n"
                 "key Escape\n"
                 "expect GetCoinWihGems hidden\n"
                 "expect ShopPanel shown\n"
                 "key Escape\n"
                 "expect ShopPanel hidden\n"
                 "tap CollectionButton\n"
                 "tap Page_hair\n"
                 "key Escape\n"
                 "expect CollectionPanel/Cover shown\n"
                 "key Escape\n"
                 "expect CollectionPanel hidden\n"
                 "key Escape\n"
                 "expect ExitPanel shown\n"
                 "key Escape\n"
                 "expect ExitPanel hidden\n"
                 "tap ContestModeButton\n"
                 "wait 5.3\n"
                 "tap Category_hair\n"
                 "tap Item_hair_3\n"
                 "expect ItemUnlockWithVideoPopup shown\n"
                 "key Escape\n"
                 "expect ItemUnlockWithVideoPopup hidden\n"
                 "tap ResetButton\n"
                 "expect ResetItemsPopup shown\n"
                 "key Escape\n"
                 "expect ResetItemsPopup hidden\n"
                 "tap SpinPanelButton\n"
                 "wait 1\n"
                 "expect SpinPanel shown\n"
                 "key Escape\n"
                 "wait 1\n"
                 "expect SpinPanel hidden\n"
                 "tap DoneButton\n"
                 "expect SubmitPopup shown\n"
                 "key Escape\n"
                 "expect SubmitPopup hidden\n"
                 "key Escape\n"
                 "wait 5.3\n"
                 "expect ContestModeButton shown\n"
                 "tap DesignModeButton\n"
                 "wait 5.3\n"
                 "tap ArchiveButton\n"
                 "expect ArchivePanel shown\n"
                 "tap ArchivePanel/AlbumButton\n"
                 "expect AlbumPanel shown\n"
                 "key Escape\n"
                 "expect AlbumPanel hidden\n"
                 "expect ArchivePanel shown\n"
                 "key Escape\n"
                 "expect ArchivePanel hidden\n"
                 "tap DoneButton\n"
                 "expect PicturePanel shown\n"
                 "key Escape\n"
                 "expect PicturePanel hidden\n"
                 "key Escape\n"
                 "wait 5.3\n"
                 "expect ContestModeButton shown\n"),
            "");
}

TEST_F(KeysPlayTest, TheWholeScreenIsRememberedForTheNextStart) {
  auto fullscreenPref = [&] {
    std::ifstream in(data.path() / "prefs.json");
    return nlohmann::json::parse(in).value("Fullscreen", -1);
  };
  ASSERT_EQ(Play("wait 1\nkey F11\n"), "");
  EXPECT_TRUE(game->platform().fullscreen());
  EXPECT_EQ(fullscreenPref(), 1);
  // The next start opens on the whole screen, and Alt+Return leaves it.
  game.reset();
  engine::storage::Preferences::ResetSharedForTests();
  app::Options o;
  o.headless = true;
  game = std::make_unique<app::App>(o);
  EXPECT_TRUE(game->platform().fullscreen());
  ASSERT_EQ(Play("key Alt+Return\n"), "");
  EXPECT_FALSE(game->platform().fullscreen());
  EXPECT_EQ(fullscreenPref(), 0);
}

TEST_F(KeysPlayTest, OutOfFocusOrMinimisedTheGameStandsStillAndSilent) {
  using engine::platform::AppState;
  std::vector<AppState> heard;
  game->platform().AddAppStateListener([&](AppState s) { heard.push_back(s); });
  ASSERT_EQ(Play("wait 7\nexpect ContestModeButton shown\n"), "");
  const engine::Clock& clock = game->engine().clock();
  auto& audio = game->platform().audio();
  const double before = clock.unscaledTime;
  const float scale = clock.timeScale;
  // Out of focus: not the background (no app-open advert), but still.
  game->platform().SimulateWindow(WindowChange::FocusLost);
  ASSERT_EQ(Play("wait 2\n"), "");
  EXPECT_EQ(clock.unscaledTime, before);
  EXPECT_EQ(clock.timeScale, scale) << "the time scale is left alone";
  EXPECT_EQ(audio.paused(), audio.isOpen());
  EXPECT_TRUE(heard.empty());
  game->platform().SimulateWindow(WindowChange::FocusGained);
  ASSERT_EQ(Play("wait 1\n"), "");
  EXPECT_NEAR(clock.unscaledTime - before, 1.0, 0.02);
  EXPECT_FALSE(audio.paused());
  // Minimised: the background, once however the desktop says it.
  game->platform().SimulateWindow(WindowChange::Minimised);
  game->platform().SimulateWindow(WindowChange::Minimised);
  ASSERT_EQ(Play("wait 2\n"), "");
  EXPECT_NEAR(clock.unscaledTime - before, 1.0, 0.02);
  EXPECT_EQ(audio.paused(), audio.isOpen());
  game->platform().SimulateWindow(WindowChange::Restored);
  ASSERT_EQ(Play("wait 1\n"), "");
  EXPECT_NEAR(clock.unscaledTime - before, 2.0, 0.02);
  EXPECT_EQ(heard, (std::vector<AppState>{AppState::Background, AppState::Foreground}));
}

}  // namespace
