/*
 * Checks which folder is picked for data and for pictures under different environments, and what
 * is reported when the data folder cannot be used. Cases sit in tables: a loop pass sets the
 * variables through ScopedEnv objects, calls the function under test and restores the environment
 * as the pass ends. The environment is shared by the whole process, so a case also clears the
 * variables it wants absent; otherwise the settings of the machine running the tests could decide
 * the result.
 */
#include "engine/storage/data_folder.h"

#include <cerrno>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/storage/faulty_files.h"
#include "engine/storage/file_calls.h"
#include "tests/storage/files.h"
#include "tests/support/test_support.h"

namespace fs = std::filesystem;
using engine::storage::DataFolder;
using engine::storage::PicturesFolder;

namespace {

// Sets (or unsets, for nullopt) one environment variable for its lifetime.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
    // Copied into a string, since setenv below may invalidate the pointer getenv returned.
    if (const char* old = std::getenv(name)) previous_ = old;
    // An empty string still sets the variable, so the tables can tell empty from unset.
    if (value)
      setenv(name, value->c_str(), 1);
    else
      unsetenv(name);
  }
  // Objects for the same name must end in reverse order of creation, as nested scopes do, for the
  // outer value to come back.
  ~ScopedEnv() {
    if (previous_)
      setenv(name_, previous_->c_str(), 1);
    else
      unsetenv(name_);
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  // Not copied: the caller's text must outlive the object, as the literals here do.
  const char* name_;
  std::optional<std::string> previous_;
};

struct FolderCase {
  const char* what;
  std::optional<std::string> dataDir, xdg, home;  // nullopt: unset
  std::string expected;                           // relative to the temp root
};

TEST(DataFolderTest, PrecedenceOfTheEnvironment) {
  testing_support::TempDataDir root;
  const std::string r = root.path().string();
  const std::vector<FolderCase> cases = {
      {"own variable wins", r + "/own", r + "/xdg", r + "/home", "own"},
      {"empty own variable is ignored", "", r + "/xdg", r + "/home", "xdg/dressup"},
      {"XDG data home", std::nullopt, r + "/xdg", r + "/home", "xdg/dressup"},
      {"empty XDG data home is ignored", std::nullopt, "", r + "/home",
       "home/.local/share/dressup"},
      {"relative XDG data home is ignored", std::nullopt, "rel/xdg", r + "/home",
       "home/.local/share/dressup"},
      {"home only", std::nullopt, std::nullopt, r + "/home", "home/.local/share/dressup"},
  };
  for (const FolderCase& c : cases) {
    SCOPED_TRACE(c.what);
    ScopedEnv own("DRESSUP_DATA_DIR", c.dataDir);
    ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
    ScopedEnv home("HOME", c.home);
    // The own variable is used as given, while the others get a subfolder: XDG_DATA_HOME set to r
    // + "/xdg" gives xdg/dressup.
    const fs::path expected = root.path() / c.expected;
    EXPECT_EQ(DataFolder(), expected);
    // Nothing in this test creates home or xdg, so this also shows that missing parents are made.
    EXPECT_TRUE(fs::is_directory(expected));
  }
}

TEST(DataFolderTest, PicturesFolderPrecedence) {
  testing_support::TempDataDir root;
  const std::string r = root.path().string();
  fs::create_directories(root.path() / "home/.config");
  fs::create_directories(root.path() / "conf");
  // $HOME has to be expanded from the variable the case sets, giving home/Bilder, and the desktop
  // line passed over.
  storage_test::WriteRaw(root.path() / "home/.config/user-dirs.dirs",
                         "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                         "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
  storage_test::WriteRaw(root.path() / "conf/user-dirs.dirs",
                         "XDG_PICTURES_DIR=\"" + r + "/abs\"\n");
  struct Case {
    const char* what;
    std::optional<std::string> own, xdg, config, home;
    std::string expected;  // relative to the temp root
  };
  // The last case points XDG_CONFIG_HOME at a folder that does not exist: the result is
  // home/Pictures, not home/Bilder, so the file under home/.config is no fallback once that
  // variable is set.
  const std::vector<Case> cases = {
      {"own variable wins", r + "/own", r + "/xdg", std::nullopt, r + "/home", "own"},
      {"XDG variable", std::nullopt, r + "/xdg", std::nullopt, r + "/home", "xdg"},
      {"relative XDG variable is ignored", "", "rel", std::nullopt, r + "/home", "home/Bilder"},
      {"user-dirs.dirs under $HOME", std::nullopt, std::nullopt, std::nullopt, r + "/home",
       "home/Bilder"},
      {"user-dirs.dirs under XDG_CONFIG_HOME", std::nullopt, std::nullopt, r + "/conf", r + "/home",
       "abs"},
      {"no user-dirs.dirs", std::nullopt, std::nullopt, r + "/none", r + "/home", "home/Pictures"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScopedEnv own("DRESSUP_PICTURES_DIR", c.own);
    ScopedEnv xdg("XDG_PICTURES_DIR", c.xdg);
    ScopedEnv config("XDG_CONFIG_HOME", c.config);
    ScopedEnv home("HOME", c.home);
    EXPECT_EQ(PicturesFolder(), root.path() / c.expected);
  }
}

TEST(DataFolderTest, FolderThatCannotBeCreatedIsLoggedAndStillReturned) {
  testing_support::TempDataDir data;
  const fs::path blocker = data.path() / "a-file";
  // A regular file as the parent makes creation fail even for root, whom permissions would not
  // stop.
  storage_test::WriteRaw(blocker, "x");
  ScopedEnv own("DRESSUP_DATA_DIR", (blocker / "data").string());
  engine::LogCapture log;
  EXPECT_EQ(DataFolder(), blocker / "data");
  EXPECT_TRUE(log.Contains("cannot create " + (blocker / "data").string()));
}

// Each way a data folder can be unusable is named before the game starts; a
// folder that takes the probe is left as it was.
TEST(DataFolderTest, ProblemsOfTheDataFolderAreNamedAtStart) {
  testing_support::TempDataDir data;
  const fs::path blocker = data.path() / "a-file";
  storage_test::WriteRaw(blocker, "x");
  engine::storage::FaultyFiles refusing;
  refusing.RefuseChanges(EROFS);
  // The refused case for "fine" must come before the one that creates it: with the folder already
  // there, creation would not be what fails.
  struct Case {
    fs::path folder;
    engine::storage::FileCalls* calls;
    std::optional<std::string> problem;  // a part of the message
  } cases[] = {
      {blocker / "data", nullptr, "cannot create " + (blocker / "data").string()},
      {blocker, nullptr, blocker.string() + " is not a folder"},
      {data.path() / "fine", &refusing, "cannot create " + (data.path() / "fine").string()},
      {data.path(), &refusing, "cannot write in " + data.path().string() + ": Read-only"},
      {data.path() / "fine", nullptr, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder.string());
    ScopedEnv own("DRESSUP_DATA_DIR", c.folder.string());
    // Stays empty when the case names no calls, so nothing is refused; otherwise the refusal lasts
    // until the pass ends.
    std::optional<engine::storage::ScopedFileCalls> scope;
    if (c.calls) scope.emplace(*c.calls);
    auto problem = engine::storage::DataFolderProblem();
    ASSERT_EQ(problem.has_value(), c.problem.has_value()) << problem.value_or("");
    if (c.problem) {
      EXPECT_NE(problem->find(*c.problem), std::string::npos) << *problem;
    }
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(data.path() / "fine"), fs::directory_iterator()),
            0)
      << "the probe is removed";
}

}  // namespace
