// Damaged and hostile files the game reads or appends to, as one table: the
// two stores (what survives the load, what is kept aside: a copy of a file
// from which something was dropped, or the whole file moved away when
// nothing can be used, and the next save keeps everything that survived),
// the service settings and the consent choice (read only: what they give),
// the log and the analytics events (appended: whether a line lands). The
// game never crashes, hangs or reads without bound.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/storage/appended_file.h"
#include "engine/storage/atomic_file.h"
#include "engine/storage/faulty_files.h"
#include "engine/storage/json_text.h"
#include "engine/storage/limits.h"
#include "engine/storage/preferences.h"
#include "engine/storage/store_file.h"
#include "engine/storage/store_writer.h"
#include "game/grownups/usage_log.h"
#include "game/shows/show_ribbons.h"
#include "game/state/utc_clock.h"
#include "services/analytics_service.h"
#include "services/consent_service.h"
#include "services/settings.h"
#include "services/store.h"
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

// The files of the table, by what the game does with them.
enum class File { Save, Prefs, Services, Consent, Log, Events, Purchases, Usage, Ribbons };

const char* NameOf(File file) {
  switch (file) {
    case File::Save:
      return "SavedGame.json";
    case File::Prefs:
      return "prefs.json";
    case File::Services:
      return "services.json";
    case File::Consent:
      return "consent.json";
    case File::Log:
      return "dressup.log";
    case File::Events:
      return "analytics_events.jsonl";
    case File::Purchases:
      return "store_purchases.json";
    case File::Usage:
      return "usage.json";
    case File::Ribbons:
      return "ShowRibbons.json";
  }
  return "";
}

// The files written back whole after a load, which keep what survived.
bool IsStore(File file) {
  return file == File::Save || file == File::Prefs;
}

struct Case {
  const char* what;
  File file;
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
std::function<void(const fs::path&)> Text(std::string text) {
  return [=](const fs::path& file) { WriteRaw(file, text); };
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

// More values than a load may hold, in few bytes: a list of empty records.
std::string ManyRecords(const std::string& key, size_t records) {
  std::string text = "{\"" + key + "\": [";
  text.reserve(text.size() + records * 3 + 2);
  for (size_t i = 0; i < records; ++i) text += i ? ",{}" : "{}";
  return text + "]}";
}

std::vector<Case> Cases() {
  const std::string bigName(16 << 20, 'x');
  const std::string brackets(30 << 20, '[');
  std::vector<Case> cases;
  for (bool save : {true, false}) {
    const File file = save ? File::Save : File::Prefs;
    const char* intact = save ? kSaveIntact : kPrefsIntact;
    const char* defaults = save ? kSaveDefaults : kPrefsDefaults;
    cases.push_back({"intact", file, Edit(save, "", ""), intact, Aside::None});
    cases.push_back({"not JSON", file, Edit(save, "}", ""), defaults, Aside::Moved});
    cases.push_back({"nested past the limit inside a field", file,
                     Edit(save, "\"Ana\"", Nested(100000)), defaults, Aside::Moved});
    cases.push_back({"30 MB of [", file, Text(brackets), defaults, Aside::Moved});
    cases.push_back({"larger than the limit", file, MakeHuge, defaults, Aside::Moved});
    cases.push_back({"a link to an endless device", file, MakeEndless, defaults, Aside::Moved});
    cases.push_back({"a named pipe", file, MakePipe, defaults, Aside::Moved});
    cases.push_back({"a 16 MB name", file, Edit(save, "\"Ana\"", "\"" + bigName + "\""),
                     save ? "coins=1234 gems=7 name=<16777216 bytes> hair=111 characters=Ana,Bo"
                          : "Coins=1234 Music=1 Name=<16777216 bytes>",
                     Aside::None});
    cases.push_back({"invalid UTF-8 in a name", file, Edit(save, "\"Ana\"", "\"An\xff\""),
                     save ? "coins=1234 gems=7 name=An\uFFFD hair=111 characters=Ana,Bo"
                          : "Coins=1234 Music=1 Name=An\uFFFD",
                     Aside::Copy});
  }
  const bool save = true;
  const File saveFile = File::Save;
  cases.push_back({"more values than a load may hold", saveFile,
                   Text(ManyRecords("Characters", engine::storage::kMaxJsonValues)), kSaveDefaults,
                   Aside::Moved});
  cases.push_back({"a null character", saveFile,
                   Edit(save, "[{\"archiveName\": \"Ana\"}", "[null, {\"archiveName\": \"Ana\"}"),
                   kSaveIntact, Aside::Copy});
  cases.push_back({"a null lock entry", saveFile,
                   Edit(save, "[true, true, true]", "[true, null, true]"),
                   "coins=1234 gems=7 name=Ana hair=101 characters=Ana,Bo", Aside::Copy});
  cases.push_back({"a number as text", saveFile, Edit(save, "1234", "\"5000\""),
                   "coins=300 gems=7 name=Ana hair=111 characters=Ana,Bo", Aside::Copy});
  cases.push_back({"a fraction for an integer", saveFile,
                   Edit(save, "\"Gems\": 7", "\"Gems\": 7.5"),
                   "coins=1234 gems=0 name=Ana hair=111 characters=Ana,Bo", Aside::Copy});
  cases.push_back({"out of range", saveFile, Edit(save, "1234", "4294967296"),
                   "coins=300 gems=7 name=Ana hair=111 characters=Ana,Bo", Aside::Copy});
  cases.push_back({"a wrong type in a character", saveFile, Edit(save, "\"Bo\"", "false"),
                   "coins=1234 gems=7 name=Ana hair=111 characters=Ana,Name", Aside::Copy});
  cases.push_back({"nesting inside a field", saveFile, Edit(save, "\"Ana\"", Nested(20)),
                   "coins=1234 gems=7 name= hair=111 characters=Ana,Bo", Aside::Copy});
  const bool prefs = false;
  const File prefsFile = File::Prefs;
  cases.push_back({"a null value", prefsFile, Edit(prefs, "\"Music\": 1", "\"Music\": null"),
                   "Coins=1234 Music=- Name=Ana", Aside::Copy});
  cases.push_back({"a wrong type", prefsFile, Edit(prefs, "\"Music\": 1", "\"Music\": true"),
                   "Coins=1234 Music=- Name=Ana", Aside::Copy});
  cases.push_back({"a fraction for an integer", prefsFile,
                   Edit(prefs, "\"Music\": 1", "\"Music\": 1.5"), "Coins=1234 Music=- Name=Ana",
                   Aside::Copy});
  cases.push_back({"out of range", prefsFile, Edit(prefs, "1234", "4294967296"),
                   "Coins=- Music=1 Name=Ana", Aside::Copy});
  cases.push_back({"nesting inside a value", prefsFile, Edit(prefs, "\"Ana\"", Nested(20)),
                   "Coins=1234 Music=1 Name=-", Aside::Copy});

  // Files only read: an unusable one gives the defaults and stays as it is.
  const char* kServicesDefaults = "latency=0.3 loadLatency=0.4 formRequired=1";
  cases.push_back({"intact", File::Services,
                   Text(R"({"consent": {"latency": 2, "formRequired": false}})"),
                   "latency=2 loadLatency=0.4 formRequired=0", Aside::None});
  cases.push_back({"30 MB of [", File::Services, Text(brackets), kServicesDefaults, Aside::None});
  cases.push_back({"a named pipe", File::Services, MakePipe, kServicesDefaults, Aside::None});
  cases.push_back({"delays out of range", File::Services,
                   Text(R"({"consent": {"latency": 1e308}, "ads": {"loadLatency": -5}})"),
                   "latency=60 loadLatency=0 formRequired=1", Aside::None});
  cases.push_back(
      {"intact", File::Consent, Text(R"({"choice": "accepted"})"), "choice=accepted", Aside::None});
  cases.push_back({"30 MB of [", File::Consent, Text(brackets), "choice=none", Aside::None});
  cases.push_back(
      {"a link to an endless device", File::Consent, MakeEndless, "choice=none", Aside::None});
  // The store's receipts: read only, by the game's side of a purchase.
  cases.push_back({"intact", File::Purchases,
                   Text(R"({"unconsumed": [{"token": "purchase-1", "product": "gems_50"}]})"),
                   "unconsumed=purchase-1", Aside::None});
  cases.push_back({"30 MB of [", File::Purchases, Text(brackets), "unconsumed=", Aside::None});
  cases.push_back({"a named pipe", File::Purchases, MakePipe, "unconsumed=", Aside::None});
  // The grown-ups' figures: a store of its own, moved aside when unusable.
  const std::string today =
      game::FormatUtc(static_cast<int64_t>(game::UtcClock::Now())).substr(0, 10);
  cases.push_back({"intact", File::Usage,
                   Text(R"({"days": [{"day": ")" + today +
                        R"(", "fullScreenAdverts": 3, "playSeconds": 60}]})"),
                   "adverts=3", Aside::None});
  cases.push_back({"30 MB of [", File::Usage, Text(brackets), "adverts=0", Aside::Moved});
  cases.push_back(
      {"a link to an endless device", File::Usage, MakeEndless, "adverts=0", Aside::Moved});
  cases.push_back({"more values than a load may hold", File::Usage,
                   Text(ManyRecords("days", engine::storage::kMaxJsonValues)), "adverts=0",
                   Aside::Moved});
  // The shows' best ribbons: a store of its own; a damaged entry goes.
  cases.push_back({"intact", File::Ribbons, Text(R"({"ribbons": {"beach": "gold"}})"), "beach=gold",
                   Aside::None});
  cases.push_back({"an unknown ribbon and a tag that is no theme's", File::Ribbons,
                   Text(R"({"ribbons": {"beach": "gold", "snow": "platinum", "../x": "gold"}})"),
                   "beach=gold", Aside::Copy});
  cases.push_back({"30 MB of [", File::Ribbons, Text(brackets), "", Aside::Moved});
  cases.push_back({"a named pipe", File::Ribbons, MakePipe, "", Aside::Moved});
  cases.push_back(
      {"a tag longer than any theme's", File::Ribbons,
       Text(R"({"ribbons": {")" + std::string(200, 'x') + R"(": "gold", "beach": "bronze"}})"),
       "beach=bronze", Aside::Copy});
  // Files only appended to: a line lands in a regular file, and nothing in
  // anything else, which is left as it is.
  for (File appended : {File::Log, File::Events}) {
    cases.push_back({"intact", appended, Text("an earlier line\n"), "lines=2", Aside::None});
    cases.push_back({"a named pipe", appended, MakePipe, "not written", Aside::None});
    cases.push_back(
        {"a link to an endless device", appended, MakeEndless, "not written", Aside::None});
  }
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

  // What the game made of the file.
  std::string Loaded(File kind, const fs::path& file) {
    switch (kind) {
      case File::Save:
        return LoadSave();
      case File::Prefs:
        return Summary(Preferences(file));
      case File::Services: {
        const services::ServiceSettings s = services::SettingsFromFile();
        std::ostringstream out;
        out << "latency=" << s.consent.latency << " loadLatency=" << s.ads.loadLatency
            << " formRequired=" << s.consent.formRequired;
        return out.str();
      }
      case File::Consent: {
        const services::consent::Choice choice = services::consent::ChoiceFromFile();
        return choice == services::consent::Choice::Accepted   ? "choice=accepted"
               : choice == services::consent::Choice::Declined ? "choice=declined"
                                                               : "choice=none";
      }
      case File::Purchases: {
        std::string tokens;
        for (const auto& p : services::store::Unconsumed()) tokens += p.token;
        return "unconsumed=" + tokens;
      }
      case File::Usage: {
        engine::GameObject& host = eng().persistentRoot().AddChild("Usage");
        const int adverts = host.AddComponent<game::UsageLog>().AdvertsToday();
        eng().Destroy(host);
        Frames(1);
        return "adverts=" + std::to_string(adverts);
      }
      case File::Ribbons:
        return Ribbons(file);
      case File::Log:
      case File::Events: {
        const auto before = fs::symlink_status(file).type();
        if (kind == File::Log) {
          engine::storage::OpenLogFile(file);
          engine::Log("a line");
          engine::storage::CloseLogFile();
        } else {
          services::analytics::LogEvent("an_event");
        }
        if (fs::symlink_status(file).type() != before) return "replaced";
        if (before != fs::file_type::regular) return "not written";
        const std::string text = ReadRaw(file);
        return "lines=" + std::to_string(std::count(text.begin(), text.end(), '\n'));
      }
    }
    return "";
  }

  static std::string Ribbons(const fs::path& file) {
    std::string out;
    const game::ShowRibbons ribbons(file);
    for (const auto& [tag, ribbon] : ribbons.all())
      out += (out.empty() ? "" : " ") + tag + "=" + std::string(game::RibbonName(ribbon));
    return out;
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
    const std::string name = NameOf(c.file);
    SCOPED_TRACE(name + ": " + c.what);
    fs::remove_all(dataDir());
    fs::create_directories(dataDir());
    const fs::path file = dataDir() / name;
    c.make(file);
    const std::string original =
        fs::is_regular_file(file) && fs::file_size(file) < 1000000 ? ReadRaw(file) : std::string();
    const fs::file_type kindBefore = fs::symlink_status(file).type();
    engine::LogCapture log;

    EXPECT_EQ(Loaded(c.file, file), c.survives);

    std::vector<std::string> names = Names(dataDir());
    std::vector<std::string> asides;
    for (const std::string& other : names)
      if (other != name) asides.push_back(other);
    switch (c.aside) {
      case Aside::None:
        EXPECT_TRUE(asides.empty()) << asides.front();
        break;
      case Aside::Copy:
        ASSERT_EQ(asides.size(), 1u);
        EXPECT_TRUE(storage_test::IsStampedName(asides[0], name + ".corrupt-"));
        EXPECT_EQ(ReadRaw(dataDir() / asides[0]), original);
        EXPECT_TRUE(log.Contains("cannot be used and was skipped") || log.Contains("skipped \"") ||
                    log.Contains("not valid UTF-8"));
        break;
      case Aside::Moved:
        ASSERT_EQ(asides.size(), 1u);
        EXPECT_TRUE(storage_test::IsStampedName(asides[0], name + ".corrupt-"));
        EXPECT_TRUE(log.Contains("cannot be used"));
        break;
    }
    if (c.file == File::Usage) continue;  // a store too, which its own tests write
    if (c.file == File::Ribbons) {
      // The next ribbon won keeps every one that survived.
      game::ShowRibbons(file).Keep("party", game::ShowRibbon::gold);
      const std::string survived = c.survives;
      EXPECT_EQ(Ribbons(file), survived.empty() ? "party=gold" : survived + " party=gold");
      continue;
    }
    if (!IsStore(c.file)) {
      // Left as it was: the same kind of file with the same bytes.
      EXPECT_EQ(fs::symlink_status(file).type(), kindBefore);
      if (!original.empty() && c.file != File::Log && c.file != File::Events) {
        EXPECT_EQ(ReadRaw(file), original);
      }
      continue;
    }

    // The next save keeps everything that survived, as valid UTF-8.
    if (c.file == File::Save) {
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
// those of a copy of the game still running. The stores' files are in place
// already, so no save of the run rewrites a temporary file of its own.
TEST_F(HostileFilesTest, LeftoverTemporaryFilesOfTheStoresAreRemoved) {
  pid_t gone = ::fork();
  if (gone == 0) ::_exit(0);
  ASSERT_GT(gone, 0);
  ::waitpid(gone, nullptr, 0);
  WriteRaw(saveFile(), kSaveBase);
  WriteRaw(dataDir() / "prefs.json", kPrefsBase);
  const std::string mine = std::to_string(::getpid()), dead = std::to_string(gone);
  for (const std::string& name : std::vector<std::string>{
           "SavedGame.json.tmp-" + mine, "SavedGame.json.tmp-" + dead, "SavedGame.json.tmp-1",
           "prefs.json.tmp-" + mine, "prefs.json.tmp-" + dead, "Other.json.tmp-" + dead,
           "SavedGame.json.tmp-x"})
    WriteRaw(dataDir() / name, "half a save");
  auto sorted = [](std::vector<std::string> names) {
    std::sort(names.begin(), names.end());
    return names;
  };
  EXPECT_EQ(LoadSave(), kSaveIntact);
  EXPECT_EQ(Names(dataDir()), sorted({"Other.json.tmp-" + dead, "SavedGame.json",
                                      "SavedGame.json.tmp-1", "SavedGame.json.tmp-x", "prefs.json",
                                      "prefs.json.tmp-" + dead, "prefs.json.tmp-" + mine}));
  Preferences prefs(dataDir() / "prefs.json");
  EXPECT_EQ(Names(dataDir()),
            sorted({"Other.json.tmp-" + dead, "SavedGame.json", "SavedGame.json.tmp-1",
                    "SavedGame.json.tmp-x", "prefs.json"}));
}

// Records past what a store takes from its file (many empty looks cost the
// file three bytes each, but far more once taken) are left out, and the
// file is kept aside as it was; what was taken is whole.
TEST_F(HostileFilesTest, RecordsPastTheStoresLimitsAreLeftOutWithACopyKept) {
  using engine::storage::kMaxListRecords;
  using engine::storage::kMaxPreferenceEntries;
  WriteRaw(saveFile(), ManyRecords("Characters", kMaxListRecords + 5));
  Reload();
  saver().LoadProgress();
  EXPECT_EQ(data().Characters.size(), kMaxListRecords);
  std::string prefs = "{";
  for (size_t i = 0; i <= kMaxPreferenceEntries; ++i)
    prefs += (i ? ", \"Key" : "\"Key") + std::to_string(i) + "\": " + std::to_string(i);
  WriteRaw(dataDir() / "prefs.json", prefs + "}");
  {
    Preferences store(dataDir() / "prefs.json");
    EXPECT_TRUE(store.HasKey("Key0"));
    EXPECT_EQ(store.GetInt("Key0", -1), 0);
    size_t kept = 0;
    for (size_t i = 0; i <= kMaxPreferenceEntries; ++i)
      kept += store.HasKey("Key" + std::to_string(i));
    EXPECT_EQ(kept, kMaxPreferenceEntries);
  }
  size_t copies = 0;
  for (const std::string& name : Names(dataDir()))
    copies += name.find(".corrupt-") != std::string::npos;
  EXPECT_EQ(copies, 2u);
}

// Running out of memory while a valid file loads says nothing about the
// file: it stays where it is, whole, and the store writes nothing over it
// for the rest of the run, as after a read error.
TEST_F(HostileFilesTest, AMemoryFailureWhileLoadingLeavesTheFileAndWritesNothing) {
  for (bool save : {true, false}) {
    SCOPED_TRACE(save ? "SavedGame.json" : "prefs.json");
    fs::remove_all(dataDir());
    fs::create_directories(dataDir());
    const fs::path file = dataDir() / (save ? "SavedGame.json" : "prefs.json");
    const std::string text = save ? kSaveBase : kPrefsBase;
    WriteRaw(file, text);
    const int problemsBefore = engine::storage::SaveProblemCount();
    FaultyFiles disk;
    {
      ScopedFileCalls scope(disk);
      disk.RunOutOfMemoryAt("read " + file.filename().string());
      if (save) {
        EXPECT_EQ(LoadSave(), kSaveDefaults);
        data().Coins = 99;
        saver().SaveProgress(false);
        engine::storage::WaitForStoreWrites();
      } else {
        Preferences prefs(file);
        EXPECT_EQ(Summary(prefs), kPrefsDefaults);
        prefs.SetInt("Coins", 99);
      }
    }
    EXPECT_EQ(Names(dataDir()), std::vector<std::string>{file.filename().string()});
    EXPECT_EQ(ReadRaw(file), text);
    EXPECT_GT(engine::storage::SaveProblemCount(), problemsBefore);  // the player is told
  }
}

// A read error later in a run does not send the player back to the
// defaults: each screen goes on with the progress last read or saved, and
// the file itself is left as it is.
TEST_F(HostileFilesTest, AfterAReadErrorTheRunKeepsItsProgressAcrossScreens) {
  WriteRaw(saveFile(), kSaveBase);
  EXPECT_EQ(LoadSave(), kSaveIntact);
  FaultyFiles disk;
  ScopedFileCalls scope(disk);
  disk.FailEvery("read SavedGame.json", EIO);
  data().Coins = 1200;
  saver().SaveProgress(false);  // the file was changed: the next screen reads it
  engine::storage::WaitForStoreWrites();
  storage_test::WriteRaw(saveFile(), kSaveBase);  // as another program might touch it
  for (int screen = 0; screen < 3; ++screen) {
    SCOPED_TRACE(screen);
    EXPECT_EQ(LoadSave(), "coins=" + std::to_string(1200 - 100 * screen) +
                              " gems=7 name=Ana hair=111 characters=Ana,Bo");
    data().Coins -= 100;
    saver().SaveProgress(false);
  }
  engine::storage::WaitForStoreWrites();
  EXPECT_EQ(ReadRaw(saveFile()), kSaveBase);  // not written over while it cannot be read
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
  prefs.WaitForWrites();
  EXPECT_EQ(Preferences(dataDir() / "prefs.json").GetString("Name\uFFFD"), "Zo\uFFFD");
}

}  // namespace
