// Damaged and hostile store files, both stores, as one table: what survives
// the load, and what is kept aside (a copy of a file from which something
// was dropped, or the whole file moved away when nothing can be used). The
// game never crashes, hangs or reads without bound, and the next save keeps
// everything that survived.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/storage/atomic_file.h"
#include "engine/storage/faulty_files.h"
#include "engine/storage/json_text.h"
#include "engine/storage/limits.h"
#include "engine/storage/preferences.h"
#include "engine/storage/store_writer.h"
#include "tests/state/save_fixture.h"
#include "tests/storage/files.h"

namespace fs = std::filesystem;
using engine::storage::FaultyFiles;
using engine::storage::Preferences;
using engine::storage::ScopedFileCalls;
using storage_test::Names;
using storage_test::ReadRaw;
using storage_test::WriteRaw;

namespace {

enum class Aside {
  None,   // the folder holds the file alone
  Copy,   // the file stays, beside a copy of it as it was read
  Moved,  // the file was moved away whole
};

const char* const kSaveBase = R"({"Coins": 1234, "Gems": 7, "ProfileName": "Ana", )"
                              R"("DressUpElements": {"hair": [true, true, true]}, )"
                              R"("Characters": [{"archiveName": "Ana"}, {"archiveName": "Bo"}]})";
const char* const kSaveIntact = "coins=1234 gems=7 name=Ana hair=111 characters=Ana,Bo";
const char* const kSaveDefaults = "coins=300 gems=0 name= hair= characters=";

const char* const kPrefsBase = R"({"Coins": 1234, "Music": 1, "Name": "Ana"})";
const char* const kPrefsIntact = "Coins=1234 Music=1 Name=Ana";
const char* const kPrefsDefaults = "Coins=- Music=- Name=-";

std::string Nested(int depth) {
  return std::string(depth, '[') + std::string(depth, ']');
}

// Long texts are shown by their length.
std::string Shown(const std::string& text) {
  return text.size() > 32 ? "<" + std::to_string(text.size()) + " bytes>" : text;
}

struct Case {
  const char* what;
  bool save;  // the save file, else the preferences
  // Puts the file in place; most cases edit the store's base text.
  std::function<void(const fs::path&)> make;
  const char* survives;
  Aside aside;
};

// The base text with `from` replaced by `to`.
std::function<void(const fs::path&)> Edit(bool save, std::string from, std::string to) {
  return [=](const fs::path& file) {
    std::string text = save ? kSaveBase : kPrefsBase;
    size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
    WriteRaw(file, text);
  };
}

void MakeHuge(const fs::path& file) {  // sparse: nothing is written
  WriteRaw(file, "{}");
  fs::resize_file(file, engine::storage::kMaxStoreFileBytes + 1);
}
void MakeEndless(const fs::path& file) {
  fs::create_symlink("/dev/zero", file);
}
void MakePipe(const fs::path& file) {
  ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
}

std::vector<Case> Cases() {
  const std::string bigName(16 << 20, 'x');
  std::vector<Case> cases;
  for (bool save : {true, false}) {
    const char* intact = save ? kSaveIntact : kPrefsIntact;
    const char* defaults = save ? kSaveDefaults : kPrefsDefaults;
    cases.push_back({"intact", save, Edit(save, "", ""), intact, Aside::None});
    cases.push_back({"not JSON", save, Edit(save, "}", ""), defaults, Aside::Moved});
    cases.push_back({"nested past the limit inside a field", save,
                     Edit(save, "\"Ana\"", Nested(100000)), defaults, Aside::Moved});
    cases.push_back({"larger than the limit", save, MakeHuge, defaults, Aside::Moved});
    cases.push_back({"a link to an endless device", save, MakeEndless, defaults, Aside::Moved});
    cases.push_back({"a named pipe", save, MakePipe, defaults, Aside::Moved});
    cases.push_back({"a 16 MB name", save, Edit(save, "\"Ana\"", "\"" + bigName + "\""),
                     save ? "coins=1234 gems=7 name=<16777216 bytes> hair=111 characters=Ana,Bo"
                          : "Coins=1234 Music=1 Name=<16777216 bytes>",
                     Aside::None});
    cases.push_back({"invalid UTF-8 in a name", save, Edit(save, "\"Ana\"", "\"An\xff\""),
                     save ? "coins=1234 gems=7 name=An\uFFFD hair=111 characters=Ana,Bo"
                          : "Coins=1234 Music=1 Name=An\uFFFD",
                     Aside::Copy});
  }
  const bool save = true;
  cases.push_back({"a null character", save,
                   Edit(save, "[{\"archiveName\": \"Ana\"}", "[null, {\"archiveName\": \"Ana\"}"),
                   kSaveIntact, Aside::Copy});
  cases.push_back({"a null lock entry", save,
                   Edit(save, "[true, true, true]", "[true, null, true]"),
                   "coins=1234 gems=7 name=Ana hair=101 characters=Ana,Bo", Aside::Copy});
  cases.push_back({"a number as text", save, Edit(save, "1234", "\"5000\""),
                   "coins=300 gems=7 name=Ana hair=111 characters=Ana,Bo", Aside::Copy});
  cases.push_back({"a fraction for an integer", save, Edit(save, "\"Gems\": 7", "\"Gems\": 7.5"),
                   "coins=1234 gems=0 name=Ana hair=111 characters=Ana,Bo", Aside::Copy});
  cases.push_back({"out of range", save, Edit(save, "1234", "4294967296"),
                   "coins=300 gems=7 name=Ana hair=111 characters=Ana,Bo", Aside::Copy});
  cases.push_back({"a wrong type in a character", save, Edit(save, "\"Bo\"", "false"),
                   "coins=1234 gems=7 name=Ana hair=111 characters=Ana,Name", Aside::Copy});
  cases.push_back({"nesting inside a field", save, Edit(save, "\"Ana\"", Nested(20)),
                   "coins=1234 gems=7 name= hair=111 characters=Ana,Bo", Aside::Copy});
  const bool prefs = false;
  cases.push_back({"a null value", prefs, Edit(prefs, "\"Music\": 1", "\"Music\": null"),
                   "Coins=1234 Music=- Name=Ana", Aside::Copy});
  cases.push_back({"a wrong type", prefs, Edit(prefs, "\"Music\": 1", "\"Music\": true"),
                   "Coins=1234 Music=- Name=Ana", Aside::Copy});
  cases.push_back({"a fraction for an integer", prefs,
                   Edit(prefs, "\"Music\": 1", "\"Music\": 1.5"), "Coins=1234 Music=- Name=Ana",
                   Aside::Copy});
  cases.push_back({"out of range", prefs, Edit(prefs, "1234", "4294967296"),
                   "Coins=- Music=1 Name=Ana", Aside::Copy});
  cases.push_back({"nesting inside a value", prefs, Edit(prefs, "\"Ana\"", Nested(20)),
                   "Coins=1234 Music=1 Name=-", Aside::Copy});
  return cases;
}

class HostileFilesTest : public SaveTest {
 protected:
  std::string LoadSave() {
    Reload();
    saver().LoadProgress();
    engine::storage::WaitForStoreWrites();  // the fresh file a load may write
    const game::SaveData& d = data();
    std::string hair;
    for (bool locked : d.DressUpElements.hair) hair += locked ? '1' : '0';
    std::string characters;
    for (const auto& c : d.Characters)
      characters += (characters.empty() ? "" : ",") + c->archiveName;
    return "coins=" + std::to_string(d.Coins) + " gems=" + std::to_string(d.Gems) +
           " name=" + Shown(d.ProfileName) + " hair=" + hair + " characters=" + characters;
  }

  static std::string Summary(const Preferences& prefs) {
    std::string out;
    for (const char* key : {"Coins", "Music", "Name"}) {
      std::string value = !prefs.HasKey(key)           ? "-"
                          : prefs.GetString(key) != "" ? Shown(prefs.GetString(key))
                                                       : std::to_string(prefs.GetInt(key));
      out += (out.empty() ? "" : " ") + std::string(key) + "=" + value;
    }
    return out;
  }
};

TEST_F(HostileFilesTest, WhatSurvivesAndWhatIsKeptAside) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(std::string(c.save ? "SavedGame.json: " : "prefs.json: ") + c.what);
    fs::remove_all(dataDir());
    fs::create_directories(dataDir());
    const fs::path file = dataDir() / (c.save ? "SavedGame.json" : "prefs.json");
    c.make(file);
    const std::string original =
        fs::is_regular_file(file) && fs::file_size(file) < 1000000 ? ReadRaw(file) : std::string();
    engine::LogCapture log;

    std::string loaded;
    if (c.save) {
      loaded = LoadSave();
    } else {
      Preferences store(file);
      loaded = Summary(store);
    }
    EXPECT_EQ(loaded, c.survives);

    std::vector<std::string> names = Names(dataDir());
    std::vector<std::string> asides;
    for (const std::string& name : names)
      if (name != file.filename().string()) asides.push_back(name);
    switch (c.aside) {
      case Aside::None:
        EXPECT_TRUE(asides.empty()) << asides.front();
        break;
      case Aside::Copy:
        ASSERT_EQ(asides.size(), 1u);
        EXPECT_TRUE(storage_test::IsStampedName(asides[0], file.filename().string() + ".corrupt-"));
        EXPECT_EQ(ReadRaw(dataDir() / asides[0]), original);
        EXPECT_TRUE(log.Contains("cannot be used and was skipped") || log.Contains("skipped \"") ||
                    log.Contains("not valid UTF-8"));
        break;
      case Aside::Moved:
        ASSERT_EQ(asides.size(), 1u);
        EXPECT_TRUE(storage_test::IsStampedName(asides[0], file.filename().string() + ".corrupt-"));
        EXPECT_TRUE(log.Contains("cannot be used"));
        break;
    }

    // The next save keeps everything that survived, as valid UTF-8.
    if (c.save) {
      saver().SaveProgress(false);
      EXPECT_EQ(LoadSave(), c.survives);
    } else {
      {
        Preferences store(file);
        store.SetInt("Other", 1);
      }
      EXPECT_EQ(Summary(Preferences(file)), c.survives);
    }
    bool invalid = false;
    engine::storage::RepairUtf8(ReadRaw(file), invalid);
    EXPECT_FALSE(invalid);
  }
}

// A crashed writer's temporary files go at the next start: its own store's,
// of this process and of processes that are gone; not another store's, nor
// those of a copy of the game still running.
TEST_F(HostileFilesTest, LeftoverTemporaryFilesOfTheStoresAreRemoved) {
  pid_t gone = ::fork();
  if (gone == 0) ::_exit(0);
  ASSERT_GT(gone, 0);
  ::waitpid(gone, nullptr, 0);
  const std::string mine = std::to_string(::getpid()), dead = std::to_string(gone);
  for (const std::string& name : std::vector<std::string>{
           "SavedGame.json.tmp-" + mine, "SavedGame.json.tmp-" + dead, "SavedGame.json.tmp-1",
           "prefs.json.tmp-" + dead, "Other.json.tmp-" + dead, "SavedGame.json.tmp-x"})
    WriteRaw(dataDir() / name, "half a save");
  LoadSave();
  EXPECT_EQ(
      Names(dataDir()),
      (std::vector<std::string>{"Other.json.tmp-" + dead, "SavedGame.json", "SavedGame.json.tmp-1",
                                "SavedGame.json.tmp-x", "prefs.json.tmp-" + dead}));
  Preferences prefs(dataDir() / "prefs.json");
  EXPECT_EQ(Names(dataDir()),
            (std::vector<std::string>{"Other.json.tmp-" + dead, "SavedGame.json",
                                      "SavedGame.json.tmp-1", "SavedGame.json.tmp-x"}));
}

// Under a file-size limit a save fails like one on a full disk instead of
// ending the game with SIGXFSZ.
TEST(FileSizeLimitTest, ASavePastTheLimitFailsAndTheGameGoesOn) {
  testing_support::TempDataDir folder;
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    rlimit limit{4096, 4096};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    const bool written = engine::storage::WriteFileAtomically(folder.path() / "SavedGame.json",
                                                              std::string(100000, 'x'));
    ::_exit(written ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_FALSE(fs::exists(folder.path() / "SavedGame.json"));
}

}  // namespace

namespace {

// A file that cannot be used and cannot be moved aside either (the rename
// fails) is left exactly as it is: nothing writes over it until a later try
// (the next load of the save, the next change of the preferences) has moved
// it aside.
TEST_F(HostileFilesTest, AnUnusableFileThatCannotBeMovedStaysUntouched) {
  for (bool save : {true, false}) {
    SCOPED_TRACE(save ? "SavedGame.json" : "prefs.json");
    const fs::path file = dataDir() / (save ? "SavedGame.json" : "prefs.json");
    const std::string damaged = "{\"Coins\": 12";
    auto session = [&] {
      if (save) {
        LoadSave();
        data().Coins = 99;
        saver().SaveProgress(false);
        engine::storage::WaitForStoreWrites();
      } else {
        Preferences prefs(file);
        prefs.SetInt("Coins", 99);
      }
    };
    // Where the move aside comes among the calls of a session.
    WriteRaw(file, damaged);
    FaultyFiles counting;
    {
      ScopedFileCalls scope(counting);
      session();
    }
    const auto& calls = counting.calls();
    const auto move = std::find(calls.begin(), calls.end(), "rename " + file.filename().string());
    ASSERT_NE(move, calls.end());
    fs::remove_all(dataDir());
    fs::create_directories(dataDir());

    WriteRaw(file, damaged);
    FaultyFiles disk;
    {
      ScopedFileCalls scope(disk);
      disk.FailCall(static_cast<int>(move - calls.begin()) + 1, EACCES);
      session();
    }
    if (save) {  // the save retries at the next load
      EXPECT_EQ(Names(dataDir()), std::vector<std::string>{file.filename().string()});
      EXPECT_EQ(ReadRaw(file), damaged);
      session();
    }
    // The preferences retried at the change, and could move the file then.
    const std::vector<std::string> names = Names(dataDir());
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(ReadRaw(dataDir() / names[1]), damaged);
    fs::remove_all(dataDir());
    fs::create_directories(dataDir());
  }
}

// Text typed or stored in memory that is not valid UTF-8 is written with the
// bad bytes replaced: the save and the preferences never fail on it.
TEST_F(HostileFilesTest, InvalidUtf8InMemoryIsWrittenReplaced) {
  LoadSave();
  data().ProfileName = "Mi\xc3";
  saver().char_loaded->archiveName = "\xff\xfe";
  saver().SaveProgress(true);
  const auto j = ReadSaveJson();
  EXPECT_EQ(j["ProfileName"], "Mi\uFFFD");
  EXPECT_EQ(j["Characters"][0]["archiveName"], "\uFFFD\uFFFD");

  Preferences prefs(dataDir() / "prefs.json");
  prefs.SetString("Name\xff", "Zo\xe9");
  EXPECT_EQ(Preferences(dataDir() / "prefs.json").GetString("Name\uFFFD"), "Zo\uFFFD");
}

}  // namespace
