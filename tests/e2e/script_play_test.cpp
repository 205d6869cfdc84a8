// The real scenes played headless through the app and its script driver.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/app.h"
#include "app/script_driver.h"
#include "engine/platform/picture.h"
#include "engine/ui/builders.h"
#include "tests/support/app_fixture.h"
#include "tests/support/test_support.h"

namespace {
using ScriptPlayTest = testing_support::AppScriptTest;

TEST_F(ScriptPlayTest, AScriptReachesTheGamePlaySceneAndTakesAScreenshot) {
  auto shot = data.path() / "shots" / "gameplay.png";
  std::string error = Play(
      "# from the consent scene to the contest\n"
      "wait 0.1\n"
      "expect Splash/Canvas/Bar shown\n"
      "wait 5.1\n"
      "expect ContestModeButton shown\n"
      "tap ContestModeButton\n"
      "wait 0.1\n"
      "expect Loading/Canvas/Bar shown\n"
      "wait 5.1\n"
      "expect Character shown\n"
      "screenshot " +
      shot.string() + "\n");
  ASSERT_EQ(error, "");
  EXPECT_EQ(game->engine().activeScene()->name, "GamePlay");
  EXPECT_TRUE(game->engine().FindAll("GameManager").size() ==
              1);  // made by the first scene, kept since
  // The file is the screen: what a fresh capture of the same frame shows.
  auto written = engine::platform::LoadImageFile(shot);
  ASSERT_TRUE(written);
  game->platform().NewFrame();
  engine::platform::Picture screen = game->platform().Capture();
  ASSERT_EQ(written->width, screen.width);
  ASSERT_EQ(written->height, screen.height);
  int differing = 0, colours = 0;
  const uint8_t* first = screen.At(0, 0);
  for (int y = 0; y < screen.height; y += 7)
    for (int x = 0; x < screen.width; x += 7) {
      const uint8_t *a = written->At(x, y), *b = screen.At(x, y);
      differing += a[0] != b[0] || a[1] != b[1] || a[2] != b[2];
      colours += b[0] != first[0] || b[1] != first[1] || b[2] != first[2];
    }
  EXPECT_EQ(differing, 0);
  EXPECT_GT(colours, 1000);  // a drawn scene, not an empty canvas
}

TEST_F(ScriptPlayTest, ATapOnAHiddenObjectFailsWithItsLineNumber) {
  ASSERT_EQ(Play("wait 5.3\nexpect ContestModeButton shown\n"), "");
  engine::GameObject& button = *game->engine().FindAll("ContestModeButton").front();
  button.SetActive(false);
  EXPECT_EQ(Play("expect ContestModeButton hidden\n\ntap ContestModeButton\nwait 1\n"),
            "play.txt:3: cannot tap: \"ContestModeButton\" is hidden (" + button.Path() + ")");
  EXPECT_EQ(game->engine().activeScene()->name, "MainMenu");
}

TEST_F(ScriptPlayTest, CommandsThatCannotBeDoneStopTheScript) {
  ASSERT_EQ(Play("wait 5.3\n"), "");
  engine::GameObject& root = *game->engine().sceneRoot();
  engine::ui::AddText(root, "Note", {0, 800}, {400, 80}, "Hello", 40);
  engine::ui::AddText(root, "Note", {0, 700}, {400, 80}, "Again", 40);
  engine::ui::AddText(root, "Sign", {0, 600}, {400, 80}, "Welcome", 40);
  engine::ui::AddBox(root, "Blocker", {0, 0}, {1080, 1920}, {0, 0, 0, 0.3f});
  const std::string button = game->engine().FindAll("ContestModeButton").front()->Path();
  struct Case {
    std::string line, message;
  };
  const Case cases[] = {
      {"tap ContestModeButton", "cannot tap: " + button + " is covered by MainMenu/Blocker"},
      {"tap Note", "cannot tap: \"Note\" is ambiguous: MainMenu/Note, MainMenu/Note"},
      {"tap NoSuchButton", "cannot tap: no object is named \"NoSuchButton\""},
      {"expect Blocker hidden", "expected \"Blocker\" hidden, but it is shown (MainMenu/Blocker)"},
      {"expect NoSuchPanel shown",
       "expected \"NoSuchPanel\" shown: no object is named \"NoSuchPanel\""},
      {"expect-text Sign Goodbye",
       "expected MainMenu/Sign to read \"Goodbye\", it reads \"Welcome\""},
      {"type hello", "no input field has the focus: tap one first"},
      {"wait soon", "wait needs a number of seconds, not \"soon\""},
      {"jump", "unknown command \"jump\" (wait, tap, type, expect, expect-text, screenshot, quit)"},
  };
  for (const Case& c : cases) EXPECT_EQ(Play(c.line + "\n"), "play.txt:1: " + c.message) << c.line;
  EXPECT_EQ(Play("expect-text Sign Welcome\n"), "");
}

TEST_F(ScriptPlayTest, QuitEndsTheScriptThere) {
  EXPECT_EQ(Play("wait 0.5\nquit\ntap Nothing\n"), "");
}

TEST(HeadlessDemoTest, PlaysIntoTheMainMenuAndWritesAScreenshotToTheDataFolder) {
  testing_support::TempDataDir data;
  // A returning player: the consent form of a first start would wait for a tap.
  std::ofstream(data.path() / "consent.json") << R"({"choice": "accepted"})";
  app::Options o;
  o.headless = true;
  app::App game(o);
  testing::internal::CaptureStdout();
  EXPECT_EQ(game.Run(), 0);
  std::string said = testing::internal::GetCapturedStdout();
  EXPECT_EQ(game.engine().activeScene()->name, "MainMenu");
  auto shot = data.path() / "screenshot.png";
  EXPECT_TRUE(std::filesystem::exists(shot));
  EXPECT_NE(said.find(shot.string()), std::string::npos) << said;
  EXPECT_TRUE(std::filesystem::exists(data.path() / "dressup.log"));
}

TEST(OptionsTest, TheCommandLineIsReadOrRefused) {
  std::string error;
  const char* good[] = {"dressup",  "--headless", "--data-dir", "/tmp/x", "--seed", "42",
                        "--frames", "10",         "--script",   "s.txt",  "--time"};
  auto o = app::ParseOptions(11, good, error);
  ASSERT_TRUE(o) << error;
  EXPECT_TRUE(o->headless);
  EXPECT_EQ(o->dataDir, "/tmp/x");
  EXPECT_EQ(o->seed, 42u);
  EXPECT_EQ(o->frames, 10);
  EXPECT_EQ(o->script, "s.txt");
  EXPECT_TRUE(o->time);
  struct Bad {
    std::vector<const char*> argv;
    const char* message;
  };
  const Bad bad[] = {
      {{"dressup", "--seed"}, "--seed needs a number"},
      {{"dressup", "--seed", "-1"}, "--seed needs a number from 0 to 4294967295, not -1"},
      {{"dressup", "--frames", "ten"}, "--frames needs a number of frames, not ten"},
      {{"dressup", "--fast"}, "unknown option --fast"}};
  for (const Bad& b : bad) {
    EXPECT_FALSE(app::ParseOptions(static_cast<int>(b.argv.size()), b.argv.data(), error));
    EXPECT_EQ(error, b.message);
  }
}

}  // namespace
