// The preferences a start and the settings write are written beside the
// frames: no frame of the play makes a call on the preferences' file, and
// the file holds every change once the writes have run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/storage/file_calls.h"
#include "engine/storage/preferences.h"
#include "game/state/save_data.h"
#include "game/state/tarvin_save_load.h"
#include "tests/support/app_fixture.h"
#include "tests/support/watched_files.h"

namespace {

class PreferencesPlayTest : public testing_support::AppScriptTest {
 protected:
  // The game's store is opened from this test's folder, as a start does
  // (another test of the same run may have opened it on its own).
  void SetUp() override {
    engine::storage::Preferences::ResetSharedForTests();
    AppScriptTest::SetUp();
  }
  nlohmann::json PrefsFile() {
    std::ifstream in(data.path() / "prefs.json");
    return nlohmann::json::parse(in);
  }
};

TEST_F(PreferencesPlayTest, AFirstStartAndTheSoundSwitchesWriteNothingInTheirFrames) {
  testing_support::WatchedFiles disk("prefs.json");
  {
    engine::storage::ScopedFileCalls scope(disk);
    // A first start writes its defaults (the archive slot, the sound
    // switches); the settings' switches then turn effects and music off.
    ASSERT_EQ(Play("wait 6\n"
                   "expect ContestModeButton shown\n"
                   "tap SettingsButton\n"
                   "tap SoundToggle\n"
                   "tap MusicToggle\n"
                   "tap SettingPanel/CloseButton\n"
                   "wait 0.5\n"),
              "");
  }
  EXPECT_EQ(disk.callsOnThisThread(), 0);
  EXPECT_GE(disk.syncs(), 2);  // the defaults, then the switches (at the least)
  const nlohmann::json prefs = PrefsFile();
  EXPECT_EQ(prefs.value("IsFirstTime", -1), 1);
  EXPECT_EQ(prefs.value("character", -1), 0);
  EXPECT_EQ(prefs.value("Music", -1), 0);
  EXPECT_EQ(prefs.value("Volume", -1), 0);

  // The next start keeps them: its settings do not set the defaults again.
  StartAgain();
  ASSERT_EQ(Play("wait 6\n"
                 "tap SettingsButton\n"
                 "tap SettingPanel/CloseButton\n"),
            "");
  EXPECT_EQ(PrefsFile().value("Music", -1), 0);
  EXPECT_EQ(PrefsFile().value("Volume", -1), 0);
}

// A preference write held up by a slow disk holds up no frame: a start with
// progress to read plays on to the menu while its first write is still
// syncing.
TEST_F(PreferencesPlayTest, AStartPlaysOnWhileItsPreferencesAreStillBeingWritten) {
  game::SaveData save;
  std::ofstream(data.path() / "SavedGame.json") << game::SignedSaveText(save);
  testing_support::WatchedFiles disk("prefs.json");
  {
    engine::storage::ScopedFileCalls scope(disk);
    disk.HoldFirstSync();
    int frame = 0;
    for (; frame < 6 * 60 && !engine::storage::Preferences::SharedWritesBusy(); ++frame)
      game->Frame();
    ASSERT_TRUE(disk.WaitUntilSyncing());  // the writer holds in its first sync from here on
    for (; frame < 7 * 60 && !Shown("ContestModeButton"); ++frame) game->Frame();
    ASSERT_TRUE(Shown("ContestModeButton"));
    for (int more = 0; more < 30; ++more) game->Frame();  // the menu reads the progress
    EXPECT_EQ(disk.syncs(), 1);                           // the first write is still held
    disk.Release();
  }
  EXPECT_FALSE(disk.heldTooLong());
  EXPECT_EQ(PrefsFile().value("character", -1), 0);
}

}  // namespace
