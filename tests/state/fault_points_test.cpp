// Every disk fault at every system call of a play session (start: load the
// store; then one change, saved), for both stores: after the fault and a
// restart, the file loads as the state before the session or the state after
// it, never anything less, and nothing crashes. The same for the grant of a
// gem purchase, whose restart grants what the store still lists: after any
// fault and the next start the gems are there exactly once.
#include <cerrno>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/storage/faulty_files.h"
#include "engine/storage/preferences.h"
#include "engine/storage/store_writer.h"
#include "game/economy/gem_purchases.h"
#include "services/store.h"
#include "tests/state/save_fixture.h"
#include "tests/storage/files.h"

namespace fs = std::filesystem;
using engine::storage::FaultyFiles;
using engine::storage::Preferences;
using engine::storage::ScopedFileCalls;

namespace {

// One store: the file as it stands before the session, the session itself
// (run with the fault layer in place), and what a fresh start finds.
struct Store {
  const char* name;
  const char* start;   // what the file before the session is like
  std::string before;  // file content; damaged starts make the load keep a copy
  std::function<void()> session;
  std::function<std::string()> restartAndRead;  // "old", "new" or what else it found
  std::function<void()> alsoBefore = {};        // other files of the state before
};

struct FaultKind {
  const char* name;
  int error;  // 0: a power cut
};
const FaultKind kFaults[] = {{"EIO", EIO}, {"ENOSPC", ENOSPC}, {"power cut", 0}};

class FaultPointsTest : public SaveTest {
 protected:
  fs::path Prefs() const { return dataDir() / "prefs.json"; }

  // The calls a session makes from `before` with no fault: the points to walk.
  std::vector<std::string> CleanCalls(const Store& store) {
    Prepare(store);
    FaultyFiles disk;
    {
      ScopedFileCalls scope(disk);
      store.session();
    }
    EXPECT_EQ(store.restartAndRead(), "new") << store.name << ": the clean session";
    return disk.calls();
  }

  void Prepare(const Store& store) {
    fs::remove_all(dataDir());
    fs::create_directories(dataDir());
    storage_test::WriteRaw(store.name == std::string("prefs.json") ? Prefs() : saveFile(),
                           store.before);
    if (store.alsoBefore) store.alsoBefore();
  }

  // Walks every point with every fault; returns how many runs were made.
  int Walk(const Store& store) {
    const std::vector<std::string> points = CleanCalls(store);
    EXPECT_GT(points.size(), 10u) << store.name;
    int runs = 0;
    // One point more than there are calls: a power cut after the session,
    // which loses whatever it left unsynced.
    for (size_t n = 1; n <= points.size() + 1; ++n)
      for (const FaultKind& fault : kFaults) {
        const bool after = n > points.size();
        if (after && fault.error) continue;
        SCOPED_TRACE(std::string(store.name) + ", " + store.start + ": " + fault.name +
                     " at call " + std::to_string(n) + " (" +
                     (after ? "after the last" : points[n - 1]) + ")");
        Prepare(store);
        engine::LogCapture quiet;  // every failure logs; the lines are not the point here
        FaultyFiles disk;
        {
          ScopedFileCalls scope(disk);
          if (fault.error)
            disk.FailCall(static_cast<int>(n), fault.error);
          else if (!after)
            disk.PowerCutAt(static_cast<int>(n));
          store.session();
          if (after) disk.PowerCutNow();
        }
        disk.Restart();
        const std::string found = store.restartAndRead();
        EXPECT_TRUE(found == "old" || found == "new") << found;
        ++runs;
      }
    std::printf("%s, %s: %zu calls, %d faulted runs\n", store.name, store.start, points.size(),
                runs);
    return runs;
  }

  // The save file: 1234 coins and one archived character before; the session
  // earns 5 coins and archives a second character.
  Store SaveStore(const char* start, std::string before) {
    return {"SavedGame.json", start, std::move(before),
            [this] {
              Reload();
              saver().LoadProgress();
              data().Coins += 5;
              saver().char_loaded->archiveName = "Bo";
              saver().SaveProgress(true);
              engine::storage::WaitForStoreWrites();  // as quitting does
            },
            [this]() -> std::string {
              Reload();
              saver().LoadProgress();
              std::string names;
              for (const auto& c : data().Characters) names += c->archiveName + ";";
              if (data().Coins == 1234 && names == "Ana;") return "old";
              if (data().Coins == 1239 && names == "Ana;Bo;") return "new";
              return std::to_string(data().Coins) + " coins, characters " + names;
            }};
  }

  // A gem purchase the store approved: the session grants it; the restart is
  // the next start, which grants whatever the store still lists. Only "new"
  // passes: the 50 gems once, the token kept, the store told.
  Store PurchaseStore(std::string before) {
    const services::store::Purchase purchase{"purchase-1", "gems_50"};
    auto grantListed = [] {
      for (const auto& listed : services::store::Unconsumed()) game::GrantPurchase(listed, 50);
    };
    return {"SavedGame.json",
            "a purchase approved",
            std::move(before),
            [this, purchase] {
              Reload();
              saver().LoadProgress();
              game::GrantPurchase(purchase, 50);
            },
            [this, grantListed]() -> std::string {
              Reload();
              saver().LoadProgress();
              grantListed();
              engine::storage::WaitForStoreWrites();
              Reload();
              saver().LoadProgress();
              const bool told = services::store::Unconsumed().empty();
              if (data().Gems == 50 && data().Coins == 1234 && told &&
                  data().Purchases == std::vector<std::string>{"purchase-1"})
                return "new";
              return std::to_string(data().Gems) + " gems, " +
                     std::to_string(data().Purchases.size()) + " tokens, the store " +
                     (told ? "told" : "not told");
            },
            [this] {
              storage_test::WriteRaw(
                  dataDir() / "store_purchases.json",
                  R"({"unconsumed": [{"token": "purchase-1", "product": "gems_50"}]})");
            }};
  }

  // The preferences: the session changes one value.
  Store PrefsStore(const char* start, std::string before) {
    return {"prefs.json", start, std::move(before),
            [this] {
              Preferences prefs(Prefs());
              prefs.SetInt("Coins", prefs.GetInt("Coins") + 5);
            },
            [this]() -> std::string {
              Preferences prefs(Prefs());
              const int coins = prefs.GetInt("Coins");
              if (prefs.GetString("Name") != "Ana") return "the name is lost";
              if (coins == 1234) return "old";
              if (coins == 1239) return "new";
              return std::to_string(coins) + " coins";
            }};
  }
};

const char* const kSave = R"({"Coins": 1234, "Characters": [{"archiveName": "Ana"}]})";
// One unusable value (and, for the save, one unusable character): the load
// skips them and keeps a copy of the file, which adds the copy's own calls.
const char* const kDamagedSave =
    R"({"Coins": 1234, "Gems": "many", "Characters": [null, {"archiveName": "Ana"}]})";
const char* const kPrefs = R"({"Coins": 1234, "Name": "Ana"})";
const char* const kDamagedPrefs = R"({"Coins": 1234, "Name": "Ana", "Flag": [1]})";

TEST_F(FaultPointsTest, EveryFaultAtEveryCallLeavesTheOldStateOrTheNew) {
  // Each store's folder is the save fixture's data folder.
  const std::vector<Store> stores = {
      SaveStore("sound", kSave), SaveStore("with bad values", kDamagedSave),
      PrefsStore("sound", kPrefs), PrefsStore("with a bad value", kDamagedPrefs),
      PurchaseStore(kSave)};
  int runs = 0;
  for (const Store& store : stores) runs += Walk(store);
  std::printf("fault-point table: %d faulted runs in all\n", runs);
}

}  // namespace
