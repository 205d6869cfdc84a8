#include "engine/storage/appended_file.h"

#include <regex>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "tests/storage/files.h"
#include "tests/support/test_support.h"

namespace fs = std::filesystem;
using engine::storage::AppendedFile;
using storage_test::Names;
using storage_test::ReadRaw;

namespace {

// Past its cap the file is kept as "<name>.1", replacing the one before,
// and a fresh one is started: the two never hold more than twice the cap.
TEST(AppendedFileTest, PastItsCapTheFileMakesWayForAFreshOne) {
  testing_support::TempDataDir data;
  const fs::path file = data.path() / "dressup.log";
  AppendedFile log(file, 100);
  std::vector<std::string> lines;
  for (int i = 0; i < 30; ++i) {
    lines.push_back("line " + std::to_string(i) + " of the log\n");  // 17 or 18 bytes
    ASSERT_TRUE(log.Append(lines.back())) << log.problem();
    EXPECT_LE(fs::file_size(file), 100u);
  }
  EXPECT_EQ(Names(data.path()), (std::vector<std::string>{"dressup.log", "dressup.log.1"}));
  // The newest lines in the file, the ones just before in the older one.
  const std::string newest = ReadRaw(file), older = ReadRaw(data.path() / "dressup.log.1");
  EXPECT_EQ(newest.substr(newest.size() - lines.back().size()), lines.back());
  std::string joined;
  for (const std::string& line : lines) joined += line;
  EXPECT_NE(joined.find(older + newest), std::string::npos);
  EXPECT_LE(older.size(), 100u);
  // A file grown past the cap by an earlier run makes way at the first line.
  AppendedFile again(file, newest.size());
  ASSERT_TRUE(again.Append("one more\n"));
  EXPECT_EQ(ReadRaw(file), "one more\n");
  EXPECT_EQ(ReadRaw(data.path() / "dressup.log.1"), newest);
}

// Each line of the log file starts with its UTC time; standard error and
// the lines themselves stay as they are.
TEST(AppendedFileTest, TheLogFileStampsEachLineWithItsUtcTime) {
  testing_support::TempDataDir data;
  const fs::path file = data.path() / "dressup.log";
  engine::storage::OpenLogFile(file);
  engine::Log("Starting headless");
  engine::Log("ADV -> AdmobInitialized");
  engine::storage::CloseLogFile();
  engine::Log("not in the file");
  const std::regex stamped(
      "\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\dZ Starting headless\\n"
      "\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\dZ ADV -> AdmobInitialized\\n");
  EXPECT_TRUE(std::regex_match(ReadRaw(file), stamped)) << ReadRaw(file);
}

}  // namespace
