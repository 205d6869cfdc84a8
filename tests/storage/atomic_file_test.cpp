/*
 * Checks that a file is replaced whole or not at all, and that a file can be moved aside without
 * harming earlier copies. The tests use real files in a temporary folder of their own and list its
 * names to find leftovers. Disk trouble comes from FaultyFiles, which stands in for the file calls
 * as long as a ScopedFileCalls lives; that is why the faulty write sits in a block and the checks
 * come after it. The log is captured so that the reported reason can be checked too.
 */
#include "engine/storage/atomic_file.h"

#include <unistd.h>

#include <cerrno>
#include <ctime>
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

class AtomicFileTest : public ::testing::Test {
 protected:
  fs::path Folder() const { return data.path(); }
  fs::path Target() const { return data.path() / "SavedGame.json"; }
  // The name holds the process id, so two processes do not share a temporary file. It lies in the
  // target's folder because a rename is atomic only within one file system.
  fs::path Temp() const {
    return data.path() / ("SavedGame.json.tmp-" + std::to_string(::getpid()));
  }

  testing_support::TempDataDir data;
  engine::LogCapture log;
};

TEST_F(AtomicFileTest, ReplacesTheContentAndLeavesNoTemporaryFile) {
  ASSERT_TRUE(WriteFileAtomically(Target(), "first version, rather long"));
  ASSERT_TRUE(WriteFileAtomically(Target(), "second"));
  EXPECT_EQ(ReadRaw(Target()), "second");
  EXPECT_EQ(Names(Folder()), std::vector<std::string>{"SavedGame.json"});
}

TEST_F(AtomicFileTest, WritesLargeBinaryContentExactly) {
  std::string bytes(300 * 1024, '\0');
  // 131 is odd and so shares no factor with 256: the bytes go 0, 131, 6 and so on through all 256
  // values before they repeat. Zero bytes and newlines are therefore part of the content.
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 131 % 256);
  ASSERT_TRUE(WriteFileAtomically(Target(), bytes));
  EXPECT_EQ(ReadWholeFile(Target()), bytes);
}

TEST_F(AtomicFileTest, CrashBeforeRenameKeepsTheOldFileWhole) {
  ASSERT_TRUE(WriteFileAtomically(Target(), "old content"));
  FaultyFiles disk;
  {
    ScopedFileCalls scope(disk);
    disk.PowerCutAt(5);  // open, write, fsync, close, then the rename
    EXPECT_FALSE(WriteFileAtomically(Target(), "new content"));
  }
  // The list counts from 0, so entry 4 is the fifth call. This makes sure that the cut hit the
  // rename, the last step before the target would change.
  EXPECT_EQ(disk.calls()[4], "rename " + Temp().filename().string());
  disk.Restart();

  EXPECT_EQ(ReadWholeFile(Target()), "old content");
  EXPECT_EQ(ReadRaw(Temp()), "new content");  // left behind, as by a killed process

  // The fault applied once; the leftover does not disturb the next write.
  ASSERT_TRUE(WriteFileAtomically(Target(), "newer"));
  EXPECT_EQ(ReadWholeFile(Target()), "newer");
  // The process id is still the same, so the later write used the leftover's name and its rename
  // took that file away.
  EXPECT_EQ(Names(Folder()), std::vector<std::string>{"SavedGame.json"});
}

TEST_F(AtomicFileTest, FailedWriteLeavesTargetUntouchedAndNoTemporaryFile) {
  ASSERT_TRUE(WriteFileAtomically(Target(), "old content"));
  FaultyFiles disk;
  {
    ScopedFileCalls scope(disk);
    // The first call, the open, succeeds, so a temporary file exists and has to be removed when
    // the second fails.
    disk.FailCall(2, ENOSPC);  // the write
    EXPECT_FALSE(WriteFileAtomically(Target(), "new content"));
  }

  EXPECT_EQ(ReadWholeFile(Target()), "old content");
  EXPECT_EQ(Names(Folder()), std::vector<std::string>{"SavedGame.json"});
  EXPECT_TRUE(log.Contains("Could not write " + Target().string() +
                           ": writing failed: No space left on device"));

  // The block has ended, so this write goes to the real disk; the failed one must have left
  // nothing that stands in its way.
  ASSERT_TRUE(WriteFileAtomically(Target(), "new content"));
  EXPECT_EQ(ReadWholeFile(Target()), "new content");
}

TEST_F(AtomicFileTest, WriteIntoMissingFolderFailsAndSaysWhy) {
  const fs::path target = Folder() / "no-such-folder" / "file.json";
  EXPECT_FALSE(WriteFileAtomically(target, "x"));
  // A missing parent folder is an error for the caller to deal with; the writer does not create
  // it.
  EXPECT_FALSE(fs::exists(target.parent_path()));
  EXPECT_TRUE(log.Contains("Could not write " + target.string() +
                           ": creating the temporary file failed: No such file or directory"));
}

TEST_F(AtomicFileTest, RenameOntoAFolderFailsAndRemovesTheTemporaryFile) {
  // A folder in the target's place lets every step up to the rename succeed, so the cleanup is
  // tested with a fully written temporary file.
  fs::create_directory(Target());
  fs::create_directory(Target() / "inside");  // a non-empty folder cannot be replaced
  EXPECT_FALSE(WriteFileAtomically(Target(), "x"));
  EXPECT_TRUE(fs::is_directory(Target() / "inside"));
  EXPECT_EQ(Names(Folder()), std::vector<std::string>{"SavedGame.json"});
  EXPECT_TRUE(log.Contains("renaming failed"));
}

TEST_F(AtomicFileTest, ReadWholeFileTellsMissingAndUnreadableFromEmpty) {
  WriteRaw(Folder() / "empty", "");
  fs::create_directory(Folder() / "folder");
  // An empty file gives an optional that holds an empty string. The other two give the same
  // nullopt, and the log is what tells them apart.
  EXPECT_EQ(ReadWholeFile(Folder() / "empty"), std::string());
  EXPECT_EQ(ReadWholeFile(Folder() / "missing"), std::nullopt);
  EXPECT_EQ(ReadWholeFile(Folder() / "folder"), std::nullopt);
  EXPECT_FALSE(log.Contains("missing"));  // a missing file is the normal first start
  EXPECT_TRUE(log.Contains("Could not read " + (Folder() / "folder").string()));
}

// Gives the expected stamp for a time, such as 19700101T000000Z for 0: 16 characters and the
// closing null, well within the 32 bytes. UTC keeps the result independent of the machine's time
// zone.
std::string UtcStamp(std::time_t t) {
  std::tm utc{};
  gmtime_r(&t, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

TEST_F(AtomicFileTest, MoveAsideAddsTagAndUtcTimestamp) {
  const fs::path file = Folder() / "prefs.json";
  WriteRaw(file, "damaged");
  // The second may change while the file is being moved, so the time is taken on both sides and a
  // stamp from either is accepted.
  const std::time_t before = std::time(nullptr);
  const fs::path aside = MoveAside(file, "corrupt");
  const std::time_t after = std::time(nullptr);

  ASSERT_FALSE(aside.empty());
  EXPECT_EQ(aside.parent_path(), Folder());
  const std::string name = aside.filename().string();
  EXPECT_TRUE(storage_test::IsStampedName(name, "prefs.json.corrupt-")) << name;
  EXPECT_TRUE(name == "prefs.json.corrupt-" + UtcStamp(before) ||
              name == "prefs.json.corrupt-" + UtcStamp(after))
      << name;
  EXPECT_FALSE(fs::exists(file));
  EXPECT_EQ(ReadRaw(aside), "damaged");
  EXPECT_TRUE(log.Contains("Moved " + file.string() + " aside to " + aside.string()));
}

TEST_F(AtomicFileTest, MoveAsideNeverOverwritesAnEarlierCopy) {
  const fs::path file = Folder() / "prefs.json";
  // Take the plain and the "-1" names for this second and the next one, so
  // the move has to count on to "-2" whenever it runs.
  const std::time_t now = std::time(nullptr);
  for (std::time_t t : {now, now + 1})
    for (const char* suffix : {"", "-1"})
      WriteRaw(Folder() / ("prefs.json.bad-" + UtcStamp(t) + suffix), "earlier");
  WriteRaw(file, "latest");

  const fs::path aside = MoveAside(file, "bad");
  const std::string name = aside.filename().string();
  // The move may fall in either of the two seconds prepared above, and in both the first free name
  // ends in -2.
  EXPECT_TRUE(name == "prefs.json.bad-" + UtcStamp(now) + "-2" ||
              name == "prefs.json.bad-" + UtcStamp(now + 1) + "-2")
      << name;
  EXPECT_EQ(ReadRaw(aside), "latest");
  // The four earlier copies must keep their text. A prefs.json that was still there would fail
  // here as well, since it holds other text.
  for (const std::string& other : Names(Folder())) {
    if (other == name) continue;
    EXPECT_EQ(ReadRaw(Folder() / other), "earlier") << other;
  }
}

TEST_F(AtomicFileTest, MoveAsideOfAMissingFileFailsWithALogLine) {
  // Failure is told by an empty path, so a caller has to test for it before using the result.
  EXPECT_EQ(MoveAside(Folder() / "missing.json", "corrupt"), fs::path());
  EXPECT_TRUE(log.Contains("Could not move " + (Folder() / "missing.json").string()));
}

}  // namespace
