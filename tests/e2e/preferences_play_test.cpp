// The preferences a start and the settings write are written beside the
// frames: no frame of the play makes a call on the preferences' file, and
// the file holds every change once the writes have run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/storage/file_calls.h"
#include "tests/support/app_fixture.h"
#include "tests/support/watched_files.h"

namespace {

class PreferencesPlayTest : public testing_support::AppScriptTest {
 protected:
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

}  // namespace
