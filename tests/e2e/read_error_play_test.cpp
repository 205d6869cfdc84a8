// The game played headless on a save file that stops being readable: each
// screen reloads the save, and after a read error it goes on with the
// progress of the run instead of the defaults, while the file itself is left
// as it was; the note says progress is not being kept.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "engine/storage/faulty_files.h"
#include "engine/storage/store_writer.h"
#include "game/state/save_notice.h"
#include "tests/support/app_fixture.h"

namespace {

namespace fs = std::filesystem;

std::string Text(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class ReadErrorPlayTest : public testing_support::AppScriptTest {
 protected:
  void SetUp() override {
    game::SaveNotice::StartNewRunForTests();
    AppScriptTest::SetUp();
  }
  void TearDown() override {
    AppScriptTest::TearDown();
    game::SaveNotice::StartNewRunForTests();
  }
};

TEST_F(ReadErrorPlayTest, AfterAReadErrorEveryScreenGoesOnWithTheRunsProgress) {
  // An earlier run left a save: a hairstyle bought.
  ASSERT_EQ(Play("wait 5.3\ntap ContestModeButton\nwait 5.3\n"
                 "tap Category_hair\ntap Item_hair_5\ntap BuyButton\nwait 0.2\n"
                 "expect-text CoinsText 150\n"),
            "");
  engine::storage::WaitForStoreWrites();
  const fs::path save = data.path() / "SavedGame.json";
  const std::string onDisk = Text(save);
  // The next run cannot read it: it starts from the defaults and says so.
  engine::storage::FaultyFiles disk;
  engine::storage::ScopedFileCalls scope(disk);
  disk.FailEvery("read SavedGame.json", EIO);
  game::SaveNotice::StartNewRunForTests();
  StartAgain();
  ASSERT_EQ(Play("wait 5.3\nexpect SaveNoticePanel shown\n"
                 "expect-text SaveNoticeText Your progress can't be saved right now\n"
                 "wait 4.3\n"
                 "tap ContestModeButton\nwait 5.3\n"
                 "expect-text CoinsText 300\n"
                 "tap Category_blushon\ntap Item_blushon_2\ntap BuyButton\nwait 0.2\n"
                 "expect-text CoinsText 250\n"
                 // Every later screen reads the file again, fails, and goes on
                 // with what this run did: the coins spent, the contest chosen.
                 "tap HomeButton\nwait 5.3\n"
                 "tap ContestModeButton\nwait 5.3\n"
                 "expect-text CoinsText 250\n"
                 "tap Category_blushon\ntap Item_blushon_2\nexpect Character/blushon shown\n"
                 "tap DoneButton\nexpect SubmitPopup shown\n"),
            "");
  engine::storage::WaitForStoreWrites();
  EXPECT_EQ(Text(save), onDisk);  // not written over while it cannot be read
}

}  // namespace
