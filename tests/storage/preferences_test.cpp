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

namespace fs = std::filesystem;
using namespace engine::storage;
using storage_test::Names;
using storage_test::ReadRaw;
using storage_test::WriteRaw;

namespace {

class PreferencesTest : public ::testing::Test {
 protected:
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

  // The first store is still alive: nothing waits for a flush or a destructor.
  Preferences reread(File());
  EXPECT_EQ(reread.GetInt("Coins"), 250);
  EXPECT_EQ(reread.GetInt("Flag"), -1);
  EXPECT_EQ(reread.GetInt("Min"), INT32_MIN);
  EXPECT_EQ(reread.GetInt("Max"), INT32_MAX);
  EXPECT_EQ(reread.GetString("Name"), "Guest");

  prefs.SetInt("Coins", 260);  // an overwrite is written too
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

  Preferences reread(File());
  EXPECT_FALSE(reread.HasKey("lastClaimTime"));
  EXPECT_EQ(reread.GetInt("currentStreak"), 2);
}

TEST_F(PreferencesTest, StringsRoundTripExactly) {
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
    EXPECT_EQ(Preferences(file).GetInt("Music"), 1);
  }
}

TEST_F(PreferencesTest, AFolderInPlaceOfTheFileIsMovedAside) {
  fs::create_directory(File());
  Preferences prefs(File());
  EXPECT_FALSE(fs::exists(File()));
  prefs.SetInt("Volume", 1);
  EXPECT_EQ(Preferences(File()).GetInt("Volume"), 1);
  EXPECT_EQ(Names(data.path()).size(), 2u);
}

TEST_F(PreferencesTest, EntriesOfAnUnusableTypeAreSkipped) {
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
  EXPECT_EQ(ReadRaw(data.path() / names[1]), ReadRaw(File()));
}

TEST_F(PreferencesTest, FailedWriteKeepsTheValueInMemory) {
  Preferences prefs(File());
  prefs.SetInt("Coins", 10);
  {
    FaultyFiles disk;
    ScopedFileCalls scope(disk);
    disk.FailCall(2, ENOSPC);  // the write of the temporary file
    prefs.SetInt("Coins", 20);
  }

  EXPECT_EQ(prefs.GetInt("Coins"), 20);
  EXPECT_EQ(Preferences(File()).GetInt("Coins"), 10);
  EXPECT_TRUE(log.Contains("the change stays in memory only"));

  prefs.SetString("Name", "Ana");  // the next change writes everything again
  EXPECT_EQ(Preferences(File()).GetInt("Coins"), 20);
}

// A value set again as the file holds it costs no write (a screen stores
// its defaults each time it opens); after a write that failed, it is written.
TEST_F(PreferencesTest, AValueSetAgainAsTheFileHoldsItIsNotWrittenAgain) {
  Preferences prefs(File());
  prefs.SetInt("Flag", 3);
  prefs.SetString("Name", "Ana");
  const auto written = fs::last_write_time(File());
  const std::string text = ReadRaw(File());
  fs::last_write_time(File(), written - std::chrono::hours(1));  // a write would show
  prefs.SetInt("Flag", 3);
  prefs.SetString("Name", "Ana");
  EXPECT_EQ(fs::last_write_time(File()), written - std::chrono::hours(1));
  EXPECT_EQ(ReadRaw(File()), text);
  {
    FaultyFiles disk;
    ScopedFileCalls scope(disk);
    disk.FailCall(2, ENOSPC);  // the write of the temporary file
    prefs.SetInt("Flag", 4);
  }
  prefs.SetInt("Flag", 4);  // as the store holds it, not as the file does
  EXPECT_EQ(Preferences(File()).GetInt("Flag"), 4);
}

TEST_F(PreferencesTest, SharedStoreFollowsTheDataFolder) {
  Preferences::Shared().SetString("ImageName", "shot1");
  EXPECT_EQ(&Preferences::Shared(), &Preferences::Shared());
  EXPECT_EQ(Preferences(File()).GetString("ImageName"), "shot1");

  testing_support::TempDataDir other;
  EXPECT_EQ(Preferences::Shared().GetString("ImageName"),
            "shot1");  // still bound to the first folder
  Preferences::ResetSharedForTests();
  EXPECT_FALSE(Preferences::Shared().HasKey("ImageName"));
  Preferences::Shared().SetInt("Coins", 3);
  EXPECT_TRUE(fs::exists(other.path() / "prefs.json"));
}

}  // namespace
