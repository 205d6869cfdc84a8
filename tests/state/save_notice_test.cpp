// The note that progress is not being kept: shown once a run, over every
// screen, for a few seconds of real time, while saves go on being tried.
#include "game/state/save_notice.h"

#include <cerrno>

#include "engine/core/log.h"
#include "engine/storage/faulty_files.h"
#include "tests/state/save_fixture.h"

using engine::GameObject;
using engine::storage::FaultyFiles;
using engine::storage::ScopedFileCalls;

namespace {

class SaveNoticeTest : public SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    game::SaveNotice::StartNewRunForTests();
    eng().RegisterScene("First", 1, [](GameObject& root) {
      GameObject& holder = root.AddChild("SaveNotice");
      GameObject& note = holder.AddChild("SaveNoticePanel");
      note.SetActive(false);
      holder.AddComponent<game::SaveNotice>().panel = &note;
    });
    ASSERT_TRUE(eng().LoadSceneNow("First"));
    Frames(1);
  }
  bool Shown() {
    auto found = eng().FindAll("SaveNoticePanel");
    return !found.empty();
  }
  // A save of the save scene that fails: the disk is full.
  void FailingSave() {
    FaultyFiles disk;
    ScopedFileCalls scope(disk);
    disk.RefuseChanges(ENOSPC);
    saver().SaveProgress(false);
  }
  engine::LogCapture log;
};

TEST_F(SaveNoticeTest, ShownOnceARunForAFewSecondsOverEveryScreen) {
  Reload();  // the save scene; the note was kept across the load
  saver().LoadProgress();
  data().Coins = 310;
  saver().SaveProgress(false);
  Frames(2);
  EXPECT_FALSE(Shown());  // saves that work say nothing

  FailingSave();
  Frames(1);
  EXPECT_TRUE(Shown());
  eng().clock().Pause();  // the settings popup stops time: the note still goes
  Advance(game::SaveNotice::kShownSeconds - 0.2f);
  EXPECT_TRUE(Shown());
  Advance(0.3f);
  EXPECT_FALSE(Shown());
  eng().clock().Resume();

  // Later failures in the same run stay quiet, and each save tries again:
  // the first one that works writes everything.
  data().Coins = 320;
  FailingSave();
  Frames(10);
  EXPECT_FALSE(Shown());
  saver().SaveProgress(false);
  EXPECT_EQ(ReadSaveJson()["Coins"], 320);

  game::SaveNotice::StartNewRunForTests();  // the next start tells again
  FailingSave();
  Frames(1);
  EXPECT_TRUE(Shown());
  EXPECT_EQ(eng().FindAll("SaveNotice").size(), 1u);
}

TEST_F(SaveNoticeTest, ASecondCopyFromAReloadedSceneDestroysItself) {
  game::SaveNotice* first = game::SaveNotice::Instance.get();
  ASSERT_NE(first, nullptr);
  ASSERT_TRUE(eng().LoadSceneNow("First"));
  Frames(1);
  EXPECT_EQ(game::SaveNotice::Instance.get(), first);
  EXPECT_EQ(eng().FindAll("SaveNotice").size(), 1u);
  Reload();
  FailingSave();
  Frames(1);
  EXPECT_EQ(eng().FindAll("SaveNoticePanel").size(), 1u);
}

}  // namespace
