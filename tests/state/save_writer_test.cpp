// Saves asked for during frames go to the storage writer: the frame does not
// wait for the disk, saves asked while a write runs become one write of the
// newest state, and the file never goes back to an older one.
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "engine/storage/file_calls.h"
#include "engine/storage/store_writer.h"
#include "tests/state/save_fixture.h"

using engine::storage::FileCalls;
using engine::storage::ScopedFileCalls;

namespace {

// A disk whose fsyncs wait until the test lets them through, and which
// remembers the coins of every save file it renamed into place.
class HeldDisk : public FileCalls {
 public:
  int Fsync(int fd) override {
    std::unique_lock lock(mutex_);
    ++syncing_;
    changed_.notify_all();
    changed_.wait(lock, [this] { return open_; });
    return FileCalls::Fsync(fd);
  }
  void WaitUntilSyncing() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return syncing_ > 0; });
  }
  void Open() {
    std::lock_guard lock(mutex_);
    open_ = true;
    changed_.notify_all();
  }
  int Rename(const char* from, const char* to) override {
    const int result = FileCalls::Rename(from, to);
    if (result == 0 && std::string(to).ends_with("SavedGame.json")) {
      std::lock_guard lock(mutex_);
      ++renames_;
    }
    return result;
  }
  int renames() {
    std::lock_guard lock(mutex_);
    return renames_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool open_ = false;
  int syncing_ = 0;
  int renames_ = 0;
};

TEST_F(SaveTest, SavesWhileTheDiskIsBusyBecomeOneWriteOfTheNewestState) {
  saver().LoadProgress();
  engine::storage::WaitForStoreWrites();
  HeldDisk disk;
  {
    ScopedFileCalls scope(disk);
    data().Coins = 1;
    saver().SaveProgress(false);
    disk.WaitUntilSyncing();                    // the first write is under way and held
    for (int coins = 2; coins <= 5; ++coins) {  // each returns at once
      data().Coins = coins;
      saver().SaveProgress(false);
    }
    // A reload meanwhile finds the newest state asked for.
    Reload();
    saver().LoadProgress();
    EXPECT_EQ(data().Coins, 5);
    disk.Open();
  }                              // the seam changes back only once the writes are done
  EXPECT_EQ(disk.renames(), 2);  // the held one (1) and the newest (5)
  EXPECT_EQ(ReadSaveJson()["Coins"], 5);
  Reload();
  saver().LoadProgress();
  EXPECT_EQ(data().Coins, 5);
}

TEST_F(SaveTest, AFailedBackgroundWriteLeavesTheFileAsItWasAndTheNextLoadReadsIt) {
  saver().LoadProgress();
  data().Coins = 40;
  saver().SaveProgress(false);
  engine::storage::WaitForStoreWrites();
  struct FullDisk : FileCalls {
    int Fsync(int) override {
      errno = ENOSPC;
      return -1;
    }
  } full;
  {
    ScopedFileCalls scope(full);
    data().Coins = 41;
    saver().SaveProgress(false);
  }
  EXPECT_EQ(ReadSaveJson()["Coins"], 40);
  Reload();
  saver().LoadProgress();
  EXPECT_EQ(data().Coins, 40);  // what the disk holds, not the save that failed
}

}  // namespace

namespace {
// Counts the opens of the save file.
class CountedOpens : public FileCalls {
 public:
  int Open(const char* path, int flags, mode_t mode) override {
    if (std::string(path).ends_with("SavedGame.json")) ++opens;
    return FileCalls::Open(path, flags, mode);
  }
  int opens = 0;
};
}  // namespace

// The first loading screen has the save file read beside its frames: the
// first reload of the run takes that read without opening the file, unless
// the file changed since, when it reads the file itself.
TEST_F(SaveTest, AReadAheadIsTakenByTheFirstReloadWhileTheFileIsAsItWasRead) {
  data().Coins = 777;
  saver().SaveProgress(false);
  for (bool touched : {false, true}) {
    SCOPED_TRACE(touched ? "the file changed after the read ahead" : "the file as it was read");
    game::Tarvin_SaveLoad::StartNewRunForTests();
    Reload();
    game::Tarvin_SaveLoad::ReadAhead();
    engine::storage::WaitForStoreWrites();
    if (touched)
      std::filesystem::last_write_time(
          saveFile(), std::filesystem::last_write_time(saveFile()) - std::chrono::seconds(5));
    CountedOpens disk;
    {
      ScopedFileCalls scope(disk);
      saver().LoadProgress();
    }
    EXPECT_EQ(data().Coins, 777);
    EXPECT_EQ(disk.opens, touched ? 1 : 0);
  }
}

// Every reload gives the screen records of its own with the file's values,
// and no later change to them reaches what other screens reload: a reload
// keeps only a record that nothing else holds and that equals the file's
// (then no one can tell it from a copy, and a large archive reloads without
// copying), and a save shares with the last one only what did not change.
TEST_F(SaveTest, EachReloadHoldsRecordsOfItsOwnWithTheFilesValues) {
  auto name = [this](size_t k) { return data().Characters[k]->archiveName; };
  for (bool ahead : {false, true}) {
    SCOPED_TRACE(ahead ? "the first reload takes a read made ahead" : "the file read at once");
    data().Characters.clear();
    for (const char* look : {"Look0", "Look1", "Look2"}) {
      data().Characters.push_back(std::make_shared<game::CharacterElements>());
      data().Characters.back()->archiveName = look;
    }
    saver().SaveProgress(false);
    game::Tarvin_SaveLoad::StartNewRunForTests();
    Reload();
    if (ahead) {
      game::Tarvin_SaveLoad::ReadAhead();
      engine::storage::WaitForStoreWrites();
    }
    saver().LoadProgress();
    ASSERT_EQ(data().Characters.size(), 3u);

    // A second component of the screen reloads.
    const game::CharacterElements* unheld = data().Characters[0].get();
    std::shared_ptr<game::CharacterElements> held = data().Characters[1];  // as char_loaded may
    data().Characters[2]->archiveName = "changed, not saved";
    saver().LoadProgress();
    EXPECT_EQ(data().Characters[0].get(), unheld);
    EXPECT_NE(data().Characters[1].get(), held.get());
    held->archiveName = "dressed on";
    EXPECT_EQ(name(1), "Look1");
    EXPECT_EQ(name(2), "Look2");

    // A change after a save is not in what the next screen reloads.
    data().Characters[0]->archiveName = "changed after the save";
    Reload();
    saver().LoadProgress();
    EXPECT_EQ(name(0), "Look0");

    // A save writes what changed, and what changes after it stays out.
    data().Characters[1]->archiveName = "renamed";
    saver().SaveProgress(false);
    data().Characters[1]->archiveName = "renamed again, not saved";
    data().Characters[0]->archiveName = "changed, not saved";
    engine::storage::WaitForStoreWrites();
    const auto file = ReadSaveJson()["Characters"];
    EXPECT_EQ(file[0]["archiveName"], "Look0");
    EXPECT_EQ(file[1]["archiveName"], "renamed");
    EXPECT_EQ(file[2]["archiveName"], "Look2");
    Reload();
    saver().LoadProgress();
    EXPECT_EQ(name(0), "Look0");
    EXPECT_EQ(name(1), "renamed");
  }
}
