// The browser build copies the data folder to the page's storage whenever a
// file in it changed: the listener must hear of every change, and of no
// failed write.
#include <gtest/gtest.h>

#include <cerrno>

#include "engine/core/log.h"
#include "engine/storage/atomic_file.h"
#include "engine/storage/faulty_files.h"
#include "tests/support/test_support.h"

namespace {
using namespace engine::storage;

class FileChangeListenerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetFileChangeListener([this] { ++changes; });
  }
  void TearDown() override { SetFileChangeListener(nullptr); }
  testing_support::TempDataDir data;
  engine::LogCapture log;
  int changes = 0;
};

TEST_F(FileChangeListenerTest, HearsOfEachReplacedOrMovedFileAndOfNoFailedWrite) {
  const auto target = data.path() / "SavedGame.json";
  ASSERT_TRUE(WriteFileAtomically(target, "one"));
  ASSERT_TRUE(WriteFileAtomically(target, "two"));
  EXPECT_EQ(changes, 2);

  // The write, the sync and the rename of the temporary file each failing.
  for (int call : {2, 3, 5}) {
    FaultyFiles disk;
    ScopedFileCalls scope(disk);
    disk.FailCall(call, EIO);
    EXPECT_FALSE(WriteFileAtomically(target, "three")) << "call " << call;
  }
  EXPECT_EQ(changes, 2);

  ASSERT_FALSE(MoveAside(target, "corrupt").empty());
  EXPECT_EQ(changes, 3);
  EXPECT_TRUE(MoveAside(target, "corrupt").empty());  // nothing left to move
  EXPECT_EQ(changes, 3);
}

}  // namespace
