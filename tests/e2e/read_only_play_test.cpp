// The game played headless on a data folder that takes no writes: the note
// that progress can't be saved shows once, the game plays on from memory,
// and nothing is written.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "engine/storage/faulty_files.h"
#include "game/state/save_notice.h"
#include "tests/support/app_fixture.h"

namespace {

class ReadOnlyPlayTest : public testing_support::AppScriptTest {
 protected:
  void SetUp() override {
    game::SaveNotice::StartNewRunForTests();
    disk.RefuseChanges(EROFS);  // root may write anywhere: the folder is made read-only here
    profileDone = false;        // nothing is stored: a first start, with the profile editor
    AppScriptTest::SetUp();
  }
  void TearDown() override {
    AppScriptTest::TearDown();
    game::SaveNotice::StartNewRunForTests();
  }
  engine::storage::FaultyFiles disk;
  engine::storage::ScopedFileCalls scope{disk};
};

TEST_F(ReadOnlyPlayTest, TheNoteShowsOnceAndTheGamePlaysOnFromMemory) {
  ASSERT_EQ(Play("wait 1\n"
                 "expect SaveNoticePanel shown\n"
                 "expect-text SaveNoticeText Your progress can't be saved right now\n"
                 "wait 4.3\n"
                 "expect SaveNoticePanel hidden\n"
                 // The profile editor of a first start: name, flag, picture.
                 "expect ProfileEditor shown\n"
                 "tap NameField\n"
                 "type Mia\n"
                 "tap ProfileSaveButton\n"
                 "tap ProfileSaveButton\n"
                 "tap ProfileSaveButton\n"
                 "expect ProfileEditor hidden\n"
                 "wait 1.2\n"
                 "tap PopupReward/ClaimButton\n"
                 "tap DailyRewardPanel/CloseButton\n"
                 "expect ContestModeButton shown\n"
                 "tap ContestModeButton\n"
                 "wait 5.3\n"
                 "expect Character shown\n"
                 "tap Category_blushon\n"
                 "tap Item_blushon_2\n"
                 "tap ItemUnlockWithCoinOrVideoPopup/BuyButton\n"
                 "expect-text CoinsText 250\n"
                 "tap Item_blushon_2\n"
                 "expect blushon shown\n"
                 "wait 1\n"
                 "expect SaveNoticePanel hidden\n"),
            "");
  EXPECT_TRUE(game::SaveNotice::ShownThisRun());
  EXPECT_FALSE(std::filesystem::exists(data.path() / "SavedGame.json"));
  EXPECT_FALSE(std::filesystem::exists(data.path() / "prefs.json"));
}

}  // namespace
