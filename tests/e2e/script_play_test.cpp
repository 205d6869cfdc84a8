// The real scenes played headless through the app and its script driver.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/app.h"
#include "app/script_driver.h"
#include "engine/platform/picture.h"
#include "engine/ui/builders.h"
#include "engine/ui/slider.h"
#include "game/dressup/dress_up.h"
#include "tests/support/app_fixture.h"
#include "tests/support/test_support.h"

namespace {
using ScriptPlayTest = testing_support::AppScriptTest;

// Play gives back an empty string when the script ran through, and otherwise "play.txt:", the line
// number and the reason. The waits carry the game from the consent scene over the splash screen to
// the main menu, then over the loading screen to GamePlay.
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
  // No game frame runs between the script's screenshot and this capture, so game time stands still
  // and the two pictures can be compared exactly.
  game->platform().NewFrame();
  engine::platform::Picture screen = game->platform().Capture();
  // The loop below reads both pictures with the screen's bounds, so a difference in size has to
  // end the test here.
  ASSERT_EQ(written->width, screen.width);
  ASSERT_EQ(written->height, screen.height);
  int differing = 0, colours = 0;
  const uint8_t* first = screen.At(0, 0);
  // A step of 7 both ways samples about one pixel in 49. The count named colours is the number of
  // samples that differ from the top left pixel, not the number of distinct colours.
  for (int y = 0; y < screen.height; y += 7)
    for (int x = 0; x < screen.width; x += 7) {
      const uint8_t *a = written->At(x, y), *b = screen.At(x, y);
      // The comparison adds 0 or 1 for a sample, and looks at the first three bytes of the pixel.
      differing += a[0] != b[0] || a[1] != b[1] || a[2] != b[2];
      colours += b[0] != first[0] || b[1] != first[1] || b[2] != first[2];
    }
  EXPECT_EQ(differing, 0);
  EXPECT_GT(colours, 1000);  // a drawn scene, not an empty canvas
}

TEST_F(ScriptPlayTest, ATapOnAHiddenObjectFailsWithItsLineNumber) {
  // This first script just brings the game to the main menu. The game keeps running between calls
  // of Play, while line numbers start again at 1 with the next script.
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
  // Two objects share the name Note so that a tap on it is ambiguous; Sign is unique and has a
  // known text to compare with.
  engine::ui::AddText(root, "Note", {0, 800}, {400, 80}, "Hello", 40);
  engine::ui::AddText(root, "Note", {0, 700}, {400, 80}, "Again", 40);
  engine::ui::AddText(root, "Sign", {0, 600}, {400, 80}, "Welcome", 40);
  // The box spans 1080 by 1920 units around the centre and is nearly transparent. It still counts
  // as covering the button, since a tap goes by what lies on top and not by how much shows
  // through.
  engine::ui::AddBox(root, "Blocker", {0, 0}, {1080, 1920}, {0, 0, 0, 0.3f});
  const std::string button = game->engine().FindAll("ContestModeButton").front()->Path();
  // The line is stored without its newline and the message without the "play.txt:1: " prefix; the
  // loop adds both.
  struct Case {
    std::string line, message;
  };
  // The cases run one after another in the same game, so a case must leave the main menu as it
  // found it. "drag Note 10" gets the message about missing numbers although Note is also
  // ambiguous: the form of a line is judged before its object is looked up.
  const Case cases[] = {
      {"tap ContestModeButton", "cannot tap: " + button + " is covered by MainMenu/Blocker"},
      {"tap Note", "cannot tap: \"Note\" is ambiguous: MainMenu/Note, MainMenu/Note"},
      {"tap NoSuchButton", "cannot tap: \"NoSuchButton\" does not exist yet (scene \"MainMenu\")"},
      {"expect Blocker hidden", "expected \"Blocker\" hidden, but it is shown (MainMenu/Blocker)"},
      {"expect NoSuchPanel shown",
       "expected \"NoSuchPanel\" shown: \"NoSuchPanel\" does not exist yet (scene \"MainMenu\")"},
      {"expect-text Sign Goodbye",
       "expected MainMenu/Sign to read \"Goodbye\", it reads \"Welcome\""},
      {"type hello", "no input field has the focus: tap one first"},
      {"wait soon", "wait needs a number of seconds, not \"soon\""},
      {"jump",
       "unknown command \"jump\" (wait, tap, drag, type, key, pad, expect, expect-text, list, "
       "screenshot, quit)"},
      {"key Hop",
       "key needs one of Escape, Return, Enter, Space, Tab, Shift+Tab, Up, Down, Left, Right, "
       "Backspace, Back, F11, Alt+Return, not \"Hop\""},
      {"pad X",
       "pad needs one of A, B, Up, Down, Left, Right, StickUp, StickDown, StickLeft, "
       "StickRight, not \"X\""},
      {"expect SettingsButton focused",
       "expected MainMenu/Canvas/Buttons/SettingsButton in the focus ring, it shows nowhere"},
      {"drag Note 10", "drag needs an object, DX and DY, and may take SECONDS"},
      {"drag Sign 10 20 -1", "drag needs a number of seconds, not \"-1\""},
  };
  for (const Case& c : cases) EXPECT_EQ(Play(c.line + "\n"), "play.txt:1: " + c.message) << c.line;
  // A good command still succeeds after the failures, so a stopped script leaves the driver
  // usable. Reading a text also works under the box that blocks taps.
  EXPECT_EQ(Play("expect-text Sign Welcome\n"), "");
}

// No App is made here: parsing needs nothing but the text of the line.
TEST(ScriptLanguageTest, LinesAreReadWithoutAGame) {
  using Kind = app::ScriptCommand::Kind;
  struct Case {
    std::string line;
    Kind kind;
    std::string target, text;
    double seconds;
    float dx, dy;
  };
  // Object names may hold spaces, so a drag takes its numbers from the end of the line: "My
  // Panel/Thing -300 0 1.25" leaves "My Panel/Thing" as the target. Without a third number a drag
  // lasts 0.3 seconds.
  const Case cases[] = {
      {"  wait 1.5 ", Kind::Wait, "", "", 1.5, 0, 0},
      {"tap Buttons/Done", Kind::Tap, "Buttons/Done", "", 0, 0, 0},
      {"drag TintSlider 120 -4", Kind::Drag, "TintSlider", "", 0.3, 120, -4},
      {"drag My Panel/Thing -300 0 1.25", Kind::Drag, "My Panel/Thing", "", 1.25, -300, 0},
      {"type Mia and Zoe", Kind::Type, "", "Mia and Zoe", 0, 0, 0},
      {"expect-text CoinsText 300", Kind::ExpectText, "CoinsText", "300", 0, 0, 0},
      {"list", Kind::List, "", "", 0, 0, 0},
      {"list ShopPanel", Kind::List, "ShopPanel", "", 0, 0, 0},
      {"screenshot shots/a b.png", Kind::Screenshot, "", "shots/a b.png", 0, 0, 0},
  };
  for (const Case& c : cases) {
    app::ParsedLine p = app::ParseScriptLine(c.line);
    // The command is dereferenced right after this, so a line that failed to parse must end the
    // test here, with the parser's own error.
    ASSERT_TRUE(p.command) << c.line << ": " << p.error;
    EXPECT_EQ(p.command->kind, c.kind) << c.line;
    EXPECT_EQ(p.command->target, c.target) << c.line;
    EXPECT_EQ(p.command->text, c.text) << c.line;
    EXPECT_DOUBLE_EQ(p.command->seconds, c.seconds) << c.line;
    EXPECT_EQ(p.command->dx, c.dx) << c.line;
    EXPECT_EQ(p.command->dy, c.dy) << c.line;
  }
  // The last word is the state and what stands before it is the name, so "Some Panel" keeps its
  // space.
  app::ParsedLine hidden = app::ParseScriptLine("expect Some Panel hidden");
  ASSERT_TRUE(hidden.command);
  EXPECT_EQ(hidden.command->target, "Some Panel");
  EXPECT_FALSE(hidden.command->shown);
  // A line can also be neither a command nor an error. The lone carriage return is what a blank
  // line with Windows line ends leaves once it is split at the newline.
  for (const char* nothing : {"", "   ", "# a comment", "\r"}) {
    app::ParsedLine p = app::ParseScriptLine(nothing);
    EXPECT_FALSE(p.command) << nothing;
    EXPECT_EQ(p.error, "") << nothing;
  }
  // "nan" and "1e300" are readable as floating-point numbers and are refused all the same. "drag 1
  // 2" has its two numbers but no object left before them.
  for (const char* bad : {"wait -1", "wait nan", "wait 1e300", "tap", "drag A 1 x", "drag 1 2",
                          "expect A maybe", "screenshot", "fly away"})
    EXPECT_NE(app::ParseScriptLine(bad).error, "") << bad;
  // A whole script is read before anything is played.
  app::ParsedScript script = app::ParseScript("wait 1\n\n# note\ntap A\nwait x\ntap B");
  EXPECT_EQ(script.errorLine, 5);
  EXPECT_TRUE(script.commands.empty());
  script = app::ParseScript("wait 1\n\ntap A\n");
  ASSERT_EQ(script.commands.size(), 2u);
  EXPECT_EQ(script.commands[1].line, 3);
}

TEST_F(ScriptPlayTest, AMalformedLineStopsTheScriptBeforeAnythingIsPlayed) {
  EXPECT_EQ(Play("wait 5.3\ntap ContestModeButton\nwait soon\n"),
            "play.txt:3: wait needs a number of seconds, not \"soon\"");
  // Had the leading wait of 5.3 seconds been played, the game would have left the consent scene by
  // now.
  EXPECT_EQ(game->engine().activeScene()->name, "Consent");
}

// Items past the fifth of a row and the last categories lie outside their
// scroll views: a tap drags the list to them first. A drag moves the slider
// as a finger would.
TEST_F(ScriptPlayTest, TapScrollsToObjectsOutOfViewAndDragMovesTheSlider) {
  ASSERT_EQ(Play("wait 5.3\ntap ContestModeButton\nwait 5.3\n"), "");
  testing::internal::CaptureStdout();
  // The result is kept and checked after the capture has ended, because an assertion that returned
  // in between would leave standard output captured. The list comes first in the script, so it
  // describes the bar before any tap has scrolled it.
  std::string error = Play(
      "list AllScrollers/CategoryBar\n"
      "tap Category_tail\n"
      "expect tailScroller shown\n"
      "tap Item_tail_5\n"
      "expect-text ItemUnlockWithCoinOrVideoPopup/PriceText 500\n"
      "tap ItemUnlockWithCoinOrVideoPopup/CloseButton\n"
      "tap Item_tail_1\n"
      "drag TintSlider 130 0\n");
  std::string said = testing::internal::GetCapturedStdout();
  ASSERT_EQ(error, "");
  EXPECT_NE(said.find("Category_hair  at ("), std::string::npos) << said;
  EXPECT_NE(said.find("Category_tail  (outside its scroll view: a tap scrolls to it)"),
            std::string::npos)
      << said;
  EXPECT_NE(
      said.find("tap GamePlay/Canvas/AllScrollers/CategoryBar/Content/Category_tail: scrolled"),
      std::string::npos)
      << said;
  EXPECT_NE(
      said.find("tap GamePlay/Canvas/AllScrollers/tailScroller/Content/Item_tail_5: scrolled"),
      std::string::npos)
      << said;
  auto& dress = *game::DressUp::Instance;
  EXPECT_EQ(dress.selectedItem, game::DressUpSelectedItem::tail);
  EXPECT_EQ(dress.currentSelectionForTests(), 1);
  auto* slider = game->engine().FindAll("TintSlider").front()->GetComponent<engine::ui::Slider>();
  // The press puts the slider at 0.5, and 130 units add 0.25, so the full range is 520 units long.
  // The tolerance of 0.01 is then about 5 units of travel.
  EXPECT_NEAR(slider->value(), 0.75f, 0.01f);  // pressed at the middle, dragged a quarter along
  // Dragged past its end, the slider holds at its maximum.
  EXPECT_EQ(Play("drag TintSlider 1000 0 0\n"), "");
  EXPECT_FLOAT_EQ(slider->value(), 1);
}

TEST_F(ScriptPlayTest, QuitEndsTheScriptThere) {
  // "tap Nothing" is well formed, so it passes the parser, but it would fail if played. The empty
  // result shows that quit came first.
  EXPECT_EQ(Play("wait 0.5\nquit\ntap Nothing\n"), "");
}

TEST(HeadlessDemoTest, PlaysIntoTheMainMenuAndWritesAScreenshotToTheDataFolder) {
  // The options name no data folder, yet the files are expected in this one, so it has to exist
  // before the App is made and outlive it.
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

// --frame-times draws every frame of headless play and writes a line for
// each: the scene, the script line being played, update and draw times and
// the rasters the frame waited for, and the pictures it showed as stand-ins.
TEST(FrameTimesTest, EveryFramePlayedIsDrawnAndWrittenDown) {
  testing_support::TempDataDir data;
  std::ofstream(data.path() / "consent.json") << R"({"choice": "accepted"})";
  const auto script = data.path() / "play.txt", times = data.path() / "times.tsv";
  std::ofstream(script)
      << "# the consent scene, then the first loading screen\nwait 0.5\nwait 0.25\n";
  app::Options o;
  o.headless = true;
  o.script = script.string();
  o.frameTimes = times.string();
  {
    // The inner block destroys the App before its table is opened for reading, so whatever it
    // still writes on closing is there.
    app::App game(o);
    ASSERT_EQ(game.Run(), 0);
    EXPECT_EQ(game.platform().framesDrawn(), 45);
  }
  std::ifstream in(times);
  std::string line;
  std::getline(in, line);
  EXPECT_EQ(line, "frame\tscene\tline\tupdate_ms\tdraw_ms\twaited_for\tstand_ins");
  int frames = 0, rastering = 0;
  std::string lastScene;
  while (std::getline(in, line)) {
    std::istringstream row(line);
    long frame = 0;
    int scriptLine = 0;
    std::string scene, waited;
    double update = -1, draw = -1;
    row >> frame >> scene >> scriptLine >> update >> draw;
    // This column can contain spaces, so it is read up to the next tab, after skipping the tab
    // left behind the draw time. Were it empty, the skip would swallow both tabs, the last number
    // would land in waited, and standIns would stay at -1 and fail the check.
    std::getline(row >> std::ws, waited, '\t');
    int standIns = -1;
    row >> standIns;
    EXPECT_GE(standIns, 0) << line;
    ++frames;
    EXPECT_EQ(frame, frames);
    EXPECT_TRUE(scene == "Consent" || scene == "Splash") << line;
    lastScene = scene;
    EXPECT_EQ(scriptLine, frames <= 30 ? 2 : 3) << line;
    EXPECT_GE(update, 0) << line;
    EXPECT_GT(draw, 0) << line;
    EXPECT_NE(waited, "not drawn") << line;
    rastering += waited.find("rasters") != std::string::npos;
  }
  EXPECT_EQ(frames, 45);
  EXPECT_EQ(lastScene, "Splash");
  EXPECT_GE(rastering, 1);  // the first frame makes the bar's and the texts' rasters at least
}

TEST(OptionsTest, TheCommandLineIsReadOrRefused) {
  std::string error;
  // The count of 13 passed below includes the program's name and has to follow any change to this
  // list.
  const char* good[] = {"dressup", "--headless",    "--data-dir", "/tmp/x",   "--seed",
                        "42",      "--frames",      "10",         "--script", "s.txt",
                        "--time",  "--frame-times", "times.tsv"};
  auto o = app::ParseOptions(13, good, error);
  ASSERT_TRUE(o) << error;
  EXPECT_TRUE(o->headless);
  EXPECT_EQ(o->dataDir, "/tmp/x");
  EXPECT_EQ(o->seed, 42u);
  EXPECT_EQ(o->frames, 10);
  EXPECT_EQ(o->script, "s.txt");
  EXPECT_TRUE(o->time);
  EXPECT_EQ(o->frameTimes, "times.tsv");
  struct Bad {
    std::vector<const char*> argv;
    const char* message;
  };
  const Bad bad[] = {
      {{"dressup", "--seed"}, "--seed needs a number"},
      {{"dressup", "--seed", "-1"}, "--seed needs a number from 0 to 4294967295, not -1"},
      {{"dressup", "--frames", "ten"}, "--frames needs a number of frames, not ten"},
      {{"dressup", "--frame-times"}, "--frame-times needs a file"},
      {{"dressup", "--fast"}, "unknown option --fast"}};
  for (const Bad& b : bad) {
    // The vectors have no closing null pointer, so the count is what tells the parser where to
    // stop. An option in last place, such as "--seed", must be refused without reading a value
    // after it.
    EXPECT_FALSE(app::ParseOptions(static_cast<int>(b.argv.size()), b.argv.data(), error));
    EXPECT_EQ(error, b.message);
  }
}

}  // namespace
