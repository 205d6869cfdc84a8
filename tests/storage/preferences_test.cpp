#include "engine/storage/preferences.h"

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/storage/faulty_files.h"
#include "tests/storage/files.h"
#include "tests/support/test_support.h"
#include "tests/support/watched_files.h"

namespace fs = std::filesystem;
using namespace engine::storage;
using storage_test::Names;
using storage_test::ReadRaw;
using storage_test::WriteRaw;
using testing_support::WatchedFiles;

namespace {

class PreferencesTest : public ::testing::Test {
 protected:
  // The shared store stays bound to the folder it was first used with, so one left from an earlier
  // test would point at a folder that is gone.
  void SetUp() override { Preferences::ResetSharedForTests(); }
  void TearDown() override { Preferences::ResetSharedForTests(); }
  fs::path File() const { return data.path() / "prefs.json"; }

  testing_support::TempDataDir data;
  engine::LogCapture log;
};

TEST_F(PreferencesTest, EveryChangeIsOnDiskForAFreshInstance) {
  Preferences prefs(File());
  prefs.SetInt("Coins", 250);
  prefs.SetInt("Flag", -1);
  prefs.SetInt("Min", INT32_MIN);
  prefs.SetInt("Max", INT32_MAX);
  prefs.SetString("Name", "Guest");
  prefs.WaitForWrites();

  // The first store is still alive: nothing waits for its destructor.
  Preferences reread(File());
  EXPECT_EQ(reread.GetInt("Coins"), 250);
  EXPECT_EQ(reread.GetInt("Flag"), -1);
  EXPECT_EQ(reread.GetInt("Min"), INT32_MIN);
  EXPECT_EQ(reread.GetInt("Max"), INT32_MAX);
  EXPECT_EQ(reread.GetString("Name"), "Guest");

  prefs.SetInt("Coins", 260);  // an overwrite is written too
  prefs.WaitForWrites();
  EXPECT_EQ(Preferences(File()).GetInt("Coins"), 260);
}

TEST_F(PreferencesTest, AbsentKeysGiveTheDefaults) {
  Preferences prefs(File());
  EXPECT_FALSE(prefs.HasKey("IsFirstTime"));
  EXPECT_EQ(prefs.GetInt("IsFirstTime"), 0);
  EXPECT_EQ(prefs.GetInt("currentStreak", 3), 3);
  EXPECT_EQ(prefs.GetString("lastClaimTime"), "");
  EXPECT_EQ(prefs.GetString("Name", "Guest"), "Guest");
  EXPECT_FALSE(fs::exists(File()));  // reading writes nothing
}

TEST_F(PreferencesTest, KeysAreCaseSensitive) {
  Preferences prefs(File());
  prefs.SetInt("Music", 1);
  EXPECT_FALSE(prefs.HasKey("music"));
  // A default of -5 tells an absent key from the stored 1 and from the plain default of 0.
  EXPECT_EQ(prefs.GetInt("music", -5), -5);
}

TEST_F(PreferencesTest, ReadingTheOtherTypeGivesTheDefault) {
  Preferences prefs(File());
  prefs.SetInt("Pic", 4);
  prefs.SetString("Age", "15");
  EXPECT_TRUE(prefs.HasKey("Pic"));
  EXPECT_EQ(prefs.GetString("Pic"), "");
  EXPECT_EQ(prefs.GetString("Pic", "none"), "none");
  EXPECT_EQ(prefs.GetInt("Age"), 0);
  EXPECT_EQ(prefs.GetInt("Age", 9), 9);

  prefs.SetString("Pic", "now text");  // a set replaces the type as well
  prefs.WaitForWrites();
  EXPECT_EQ(Preferences(File()).GetInt("Pic", -1), -1);
  EXPECT_EQ(Preferences(File()).GetString("Pic"), "now text");
}

TEST_F(PreferencesTest, DeletedKeyIsGoneForGood) {
  Preferences prefs(File());
  prefs.SetString("lastClaimTime", "2024-05-01 10:00:00");
  prefs.SetInt("currentStreak", 2);
  prefs.DeleteKey("lastClaimTime");
  prefs.DeleteKey("neverThere");
  EXPECT_FALSE(prefs.HasKey("lastClaimTime"));

  prefs.WaitForWrites();
  Preferences reread(File());
  EXPECT_FALSE(reread.HasKey("lastClaimTime"));
  EXPECT_EQ(reread.GetInt("currentStreak"), 2);
}

TEST_F(PreferencesTest, StringsRoundTripExactly) {
  // The values hold what JSON must escape (quotes, a backslash, a newline, a tab) and text beyond
  // ASCII, in a key as well.
  const std::vector<std::pair<std::string, std::string>> values = {
      {"RemoveAds", "true"},
      {"Name", "Zoë 🌸 さくら"},
      {"OldPath", "/home/ana/Pictures/Dress \"Up\"\\2024-05-01_10-00-00.png"},
      {"Multi", "line one\nline two\ttab"},
      {"Émoji-clé", "✓"},
  };
  {
    Preferences prefs(File());
    for (const auto& [key, value] : values) prefs.SetString(key, value);
  }
  Preferences reread(File());
  for (const auto& [key, value] : values) EXPECT_EQ(reread.GetString(key), value) << key;
  // "true" stays text with its own case; it is not turned into a boolean and written back in
  // another form.
  EXPECT_NE(reread.GetString("RemoveAds"), "True");
}

struct CorruptCase {
  const char* what;
  std::string content;
};

TEST_F(PreferencesTest, UnreadableFileIsMovedAsideAndTheStoreStartsEmpty) {
  const std::vector<CorruptCase> cases = {
      {"not JSON", "Music=1\n"},
      {"cut short", R"({"Music": 1, "Name": "Gu)"},
      {"empty", ""},
      {"an array", "[1, 2]"},
      {"a string", "\"Music\""},
  };
  for (const CorruptCase& c : cases) {
    SCOPED_TRACE(c.what);
    testing_support::TempDataDir folder;
    const fs::path file = folder.path() / "prefs.json";
    WriteRaw(file, c.content);
    engine::LogCapture caseLog;

    Preferences prefs(file);
    EXPECT_FALSE(prefs.HasKey("Music"));
    const std::vector<std::string> names = Names(folder.path());
    ASSERT_EQ(names.size(), 1u);
    EXPECT_TRUE(storage_test::IsStampedName(names[0], "prefs.json.corrupt-")) << names[0];
    EXPECT_EQ(ReadRaw(folder.path() / names[0]), c.content);
    EXPECT_TRUE(caseLog.Contains("cannot be used"));
    EXPECT_TRUE(caseLog.Contains("Moved " + file.string() + " aside"));

    prefs.SetInt("Music", 1);  // the game goes on with a fresh file
    prefs.WaitForWrites();
    EXPECT_EQ(Preferences(file).GetInt("Music"), 1);
  }
}

TEST_F(PreferencesTest, AFolderInPlaceOfTheFileIsMovedAside) {
  fs::create_directory(File());
  Preferences prefs(File());
  EXPECT_FALSE(fs::exists(File()));
  prefs.SetInt("Volume", 1);
  prefs.WaitForWrites();
  EXPECT_EQ(Preferences(File()).GetInt("Volume"), 1);
  EXPECT_EQ(Names(data.path()).size(), 2u);
}

TEST_F(PreferencesTest, EntriesOfAnUnusableTypeAreSkipped) {
  // Low and High are the ends of the 32-bit range and are kept; Big and Small each lie one step
  // outside it and are skipped.
  WriteRaw(File(), R"({
    "Coins": 12, "Name": "Ana", "Low": -2147483648, "High": 2147483647,
    "Float": 1.5, "List": [1], "Big": 2147483648, "Small": -2147483649,
    "Bool": true, "Null": null, "Object": {}
  })");
  Preferences prefs(File());
  EXPECT_EQ(prefs.GetInt("Coins"), 12);
  EXPECT_EQ(prefs.GetString("Name"), "Ana");
  EXPECT_EQ(prefs.GetInt("Low"), INT32_MIN);
  EXPECT_EQ(prefs.GetInt("High"), INT32_MAX);
  for (const char* key : {"Float", "List", "Big", "Small", "Bool", "Null", "Object"}) {
    EXPECT_FALSE(prefs.HasKey(key)) << key;
    EXPECT_TRUE(log.Contains(std::string("skipped \"") + key + "\"")) << key;
  }
  // The file stays in place, and a copy of it as it was read is kept.
  const std::vector<std::string> names = Names(data.path());
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(names[0], "prefs.json");
  EXPECT_TRUE(storage_test::IsStampedName(names[1], "prefs.json.corrupt-")) << names[1];
  // The copy equals the file still in place, so opening the store has not rewritten the file
  // without the skipped entries. A later change would write the store's own entries, and the copy
  // is then what still holds the rest.
  EXPECT_EQ(ReadRaw(data.path() / names[1]), ReadRaw(File()));
}

TEST_F(PreferencesTest, FailedWriteKeepsTheValueInMemory) {
  Preferences prefs(File());
  prefs.SetInt("Coins", 10);
  prefs.WaitForWrites();
  {
    FaultyFiles disk;
    ScopedFileCalls scope(disk);
    disk.FailCall(2, ENOSPC);  // the write of the temporary file
    prefs.SetInt("Coins", 20);
    prefs.WaitForWrites();
  }

  EXPECT_EQ(prefs.GetInt("Coins"), 20);
  EXPECT_EQ(Preferences(File()).GetInt("Coins"), 10);
  EXPECT_TRUE(log.Contains("the change stays in memory only"));

  prefs.SetString("Name", "Ana");  // the next change writes everything again
  prefs.WaitForWrites();
  EXPECT_EQ(Preferences(File()).GetInt("Coins"), 20);
}

// A value set again as the file holds it costs no write (a screen stores
// its defaults each time it opens); after a write that failed, it is written.
TEST_F(PreferencesTest, AValueSetAgainAsTheFileHoldsItIsNotWrittenAgain) {
  Preferences prefs(File());
  prefs.SetInt("Flag", 3);
  prefs.SetString("Name", "Ana");
  prefs.WaitForWrites();
  const auto written = fs::last_write_time(File());
  const std::string text = ReadRaw(File());
  fs::last_write_time(File(), written - std::chrono::hours(1));  // a write would show
  prefs.SetInt("Flag", 3);
  prefs.SetString("Name", "Ana");
  prefs.WaitForWrites();
  EXPECT_EQ(fs::last_write_time(File()), written - std::chrono::hours(1));
  EXPECT_EQ(ReadRaw(File()), text);
  {
    FaultyFiles disk;
    ScopedFileCalls scope(disk);
    disk.FailCall(2, ENOSPC);  // the write of the temporary file
    prefs.SetInt("Flag", 4);
    prefs.WaitForWrites();
  }
  prefs.SetInt("Flag", 4);  // as the store holds it, not as the file does
  prefs.WaitForWrites();
  EXPECT_EQ(Preferences(File()).GetInt("Flag"), 4);
}

TEST_F(PreferencesTest, SharedStoreFollowsTheDataFolder) {
  Preferences::Shared().SetString("ImageName", "shot1");
  WaitForStoreWrites();  // the shared store's writes are store writes
  EXPECT_EQ(&Preferences::Shared(), &Preferences::Shared());
  EXPECT_EQ(Preferences(File()).GetString("ImageName"), "shot1");

  testing_support::TempDataDir other;
  EXPECT_EQ(Preferences::Shared().GetString("ImageName"),
            "shot1");  // still bound to the first folder
  Preferences::ResetSharedForTests();
  EXPECT_FALSE(Preferences::Shared().HasKey("ImageName"));
  Preferences::Shared().SetInt("Coins", 3);
  WaitForStoreWrites();
  EXPECT_TRUE(fs::exists(other.path() / "prefs.json"));
}

TEST_F(PreferencesTest, AChangeCostsTheCallerNoFileCallAndIsOnDiskOnceWritten) {
  Preferences prefs(File());
  WatchedFiles disk("prefs.json");
  ScopedFileCalls scope(disk);
  prefs.SetInt("Music", 0);
  prefs.SetInts({{"Volume", 1}, {"Vibration", 1}});
  prefs.SetString("Name", "Ana");
  prefs.DeleteKey("Volume");
  EXPECT_EQ(prefs.GetInt("Music", 5), 0);  // seen at once
  prefs.WaitForWrites();
  EXPECT_EQ(disk.callsOnThisThread(), 0);
  EXPECT_GE(disk.syncs(), 1);
  Preferences reread(File());
  EXPECT_EQ(reread.GetInt("Music", 5), 0);
  EXPECT_EQ(reread.GetInt("Vibration"), 1);
  EXPECT_FALSE(reread.HasKey("Volume"));
  EXPECT_EQ(reread.GetString("Name"), "Ana");
}

// Changes asked for while a write is under way are written after it, the
// newest in place of those still waiting: an older write never lands last.
TEST_F(PreferencesTest, ChangesMadeDuringAWriteLandAfterItAndTheNewestWins) {
  Preferences prefs(File());
  WatchedFiles disk("prefs.json");
  ScopedFileCalls scope(disk);
  disk.HoldFirstSync();
  prefs.SetInt("Coins", 1);
  ASSERT_TRUE(disk.WaitUntilSyncing());  // the first write is under way
  prefs.SetInt("Coins", 2);
  prefs.SetInt("Coins", 3);
  prefs.SetString("Name", "Ana");
  disk.Release();
  prefs.WaitForWrites();
  EXPECT_EQ(disk.syncs(), 2);  // the waiting changes went in one write
  Preferences reread(File());
  EXPECT_EQ(reread.GetInt("Coins"), 3);
  EXPECT_EQ(reread.GetString("Name"), "Ana");
}

// A power cut at any call of a write leaves the file as the last whole write
// left it, or as the new one: never a mix, never a file the next start
// cannot read.
TEST_F(PreferencesTest, AWriteCutShortLeavesTheLastWholeFile) {
  int calls = 0;  // the calls one write makes
  {
    testing_support::TempDataDir folder;
    Preferences prefs(folder.path() / "prefs.json");
    prefs.SetInt("Coins", 1);
    prefs.WaitForWrites();
    FaultyFiles disk;
    ScopedFileCalls scope(disk);
    prefs.SetInt("Coins", 2);
    prefs.WaitForWrites();
    calls = static_cast<int>(disk.calls().size());
  }
  ASSERT_GT(calls, 3);
  for (int cut = 1; cut <= calls; ++cut) {
    SCOPED_TRACE("power cut at call " + std::to_string(cut));
    testing_support::TempDataDir folder;
    const fs::path file = folder.path() / "prefs.json";
    {
      Preferences prefs(file);
      prefs.SetInt("Coins", 1);
      prefs.SetString("Name", "Ana");
      prefs.WaitForWrites();
      FaultyFiles disk;
      ScopedFileCalls scope(disk);
      disk.PowerCutAt(cut);
      prefs.SetInt("Coins", 2);
      prefs.WaitForWrites();
      disk.Restart();
    }
    engine::LogCapture restartLog;
    Preferences reread(file);
    EXPECT_FALSE(restartLog.Contains("cannot be used"));
    EXPECT_EQ(reread.GetString("Name"), "Ana");
    const int coins = reread.GetInt("Coins");
    EXPECT_TRUE(coins == 1 || coins == 2) << coins;
    EXPECT_EQ(Names(folder.path()), std::vector<std::string>{"prefs.json"});
  }
}

// Where there is no writer thread (the browser), a change is written at the
// end of the frame, and whatever is still waiting when the store is waited
// for (the tab hidden, the game closing).
TEST_F(PreferencesTest, WithoutAThreadChangesAreWrittenAtTheFramesEnd) {
  Preferences prefs(File(), false);
  prefs.SetInt("Music", 1);
  prefs.SetInt("Volume", 1);
  EXPECT_FALSE(fs::exists(File()));
  prefs.RunPendingWrites();
  EXPECT_EQ(Preferences(File()).GetInt("Volume"), 1);
  prefs.SetInt("Volume", 0);
  prefs.WaitForWrites();
  EXPECT_EQ(Preferences(File()).GetInt("Volume"), 0);
}

}  // namespace
