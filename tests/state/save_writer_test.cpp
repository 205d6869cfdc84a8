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
