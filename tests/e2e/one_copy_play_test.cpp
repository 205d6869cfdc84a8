// One running copy per data folder, played with the real game: a second copy
// started on the folder of a running one says so and writes nothing, and a
// copy killed outright leaves the folder to the next.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/storage/data_folder_lock.h"
#include "engine/storage/store_writer.h"
#include "tests/support/app_fixture.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// A copy of the game started as its own process without a display, its
// standard error read through a pipe.
class Copy {
 public:
  explicit Copy(std::vector<std::string> args) {
    args.insert(args.begin(), DRESSUP_GAME);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<char*> env;
    for (char** e = environ; *e; ++e)
      if (std::strncmp(*e, "DISPLAY=", 8) != 0 && std::strncmp(*e, "WAYLAND_DISPLAY=", 16) != 0)
        env.push_back(*e);
    env.push_back(nullptr);
    int out[2];
    EXPECT_EQ(::pipe(out), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 2);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    EXPECT_EQ(posix_spawn(&pid_, DRESSUP_GAME, &actions, nullptr, argv.data(), env.data()), 0);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    err_ = out[0];
  }
  ~Copy() {
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      Wait();
    }
    if (err_ >= 0) ::close(err_);
  }
  // Reads its standard error until `text` has come (or it has ended).
  bool ReadUntil(const std::string& text) {
    char buffer[4096];
    while (said_.find(text) == std::string::npos) {
      ssize_t n = ::read(err_, buffer, sizeof buffer);
      if (n <= 0) return false;
      said_.append(buffer, static_cast<size_t>(n));
    }
    return true;
  }
  // Waits for it to end: its exit code, or 128 + the signal that ended it.
  int Wait() {
    ReadUntil("\x01");  // everything up to the end
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  void Kill() { ::kill(pid_, SIGKILL); }
  const std::string& said() const { return said_; }

 private:
  pid_t pid_ = -1;
  int err_ = -1;
  std::string said_;
};

// Every file of the folder with its bytes.
std::map<std::string, std::string> Contents(const fs::path& folder) {
  std::map<std::string, std::string> out;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    out[fs::relative(entry.path(), folder).string()] = text.str();
  }
  return out;
}

nlohmann::json SavedGame(const fs::path& folder) {
  engine::storage::WaitForStoreWrites();
  std::ifstream in(folder / "SavedGame.json");
  return nlohmann::json::parse(in);
}

const char* const kBuyAHairstyle =
    "wait 5.3\ntap ContestModeButton\nwait 5.3\n"
    "tap Category_hair\ntap Item_hair_5\ntap BuyButton\nwait 0.2\nexpect-text CoinsText 150\n";

class OneCopyPlayTest : public testing_support::AppScriptTest {};

TEST_F(OneCopyPlayTest, ASecondCopyOnTheSameFolderIsRefusedAndWritesNothing) {
  ASSERT_EQ(Play(kBuyAHairstyle), "");
  const auto before = Contents(data.path());
  ASSERT_TRUE(before.count("dressup.lock"));

  Copy second({"--headless", "--frames", "60", "--data-dir", data.path().string()});
  EXPECT_EQ(second.Wait(), app::App::kAlreadyOpenExitCode);
  EXPECT_NE(second.said().find("The game is already open"), std::string::npos) << second.said();
  EXPECT_EQ(Contents(data.path()), before);

  // The first copy plays on, and its progress is whole.
  ASSERT_EQ(Play("tap Item_hair_5\nexpect Character/hair shown\n"
                 "tap Category_blushon\ntap Item_blushon_2\ntap BuyButton\nwait 0.2\n"
                 "expect-text CoinsText 100\n"),
            "");
  const nlohmann::json saved = SavedGame(data.path());
  EXPECT_EQ(saved["Coins"], 100);
  EXPECT_EQ(saved["playingMode"], 0);
  EXPECT_EQ(saved["DressUpElements"]["hair"][5], false);
  EXPECT_EQ(saved["DressUpElements"]["blushon"][2], false);
}

// The tour (a start without a display) empties its own folder first, but
// never while another copy plays the tour there: it is refused instead, and
// that copy's files stay.
TEST(OneCopyTourTest, ATourStartedBesideARunningOneLeavesItsFolderAlone) {
  testing_support::TempDataDir data;
  const fs::path tour = data.path() / "tour";
  fs::create_directories(tour);
  engine::storage::DataFolderLock running(tour);
  ASSERT_EQ(running.state(), engine::storage::DataFolderLock::State::Held);
  std::ofstream(tour / "SavedGame.json") << R"({"Coins": 1234})";
  Copy second({"--data-dir", data.path().string()});
  EXPECT_EQ(second.Wait(), app::App::kAlreadyOpenExitCode) << second.said();
  EXPECT_NE(second.said().find("The game is already open"), std::string::npos) << second.said();
  EXPECT_TRUE(fs::exists(tour / "SavedGame.json"));
  EXPECT_TRUE(fs::exists(tour / engine::storage::DataFolderLock::kFileName));
}

// SIGKILL gives the copy no chance to tidy up: the system lets go of its
// lock, and the next copy takes the folder with the progress on disk.
TEST(OneCopyKilledTest, ACopyKilledOutrightLeavesTheFolderToTheNext) {
  testing_support::TempDataDir data;
  std::ofstream(data.path() / "services.json")
      << R"({"consent": {"formRequired": false, "latency": 0}, "ads": {"fill": "nofill"}})";
  std::ofstream(data.path() / "prefs.json") << R"({"IsInfoPanel_Set": 1})";
  std::ofstream(data.path() / "buy.txt") << kBuyAHairstyle << "wait 86400\n";
  {
    Copy first({"--headless", "--seed", "7", "--script", (data.path() / "buy.txt").string(),
                "--data-dir", data.path().string()});
    // Killed once the menu's banner shows, at whichever step it is then: on
    // the menu, on the way to the gameplay screen, buying or saving.
    ASSERT_TRUE(first.ReadUntil("Admob_MB_ShowCall")) << first.said();
    first.Kill();
    EXPECT_EQ(first.Wait(), 128 + SIGKILL);
  }
  {
    engine::storage::DataFolderLock lock(data.path());
    EXPECT_EQ(lock.state(), engine::storage::DataFolderLock::State::Held);
  }
  app::Options o;
  o.headless = true;
  o.seed = 7;
  app::App next(o);
  app::ScriptDriver driver(next);
  std::istringstream script("wait 5.3\nexpect ContestModeButton shown\n");
  EXPECT_EQ(driver.Run(script, "next.txt"), 0) << driver.error();
  const nlohmann::json saved = SavedGame(data.path());
  EXPECT_TRUE(saved["Coins"] == 300 || saved["Coins"] == 150) << saved["Coins"];
  for (const auto& [name, bytes] : Contents(data.path()))
    EXPECT_EQ(name.find(".tmp-"), std::string::npos) << name;
}

}  // namespace
