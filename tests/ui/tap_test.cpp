// Taps go through the hit test: the topmost shown target wins, blockers and
// disabled buttons swallow them, listeners run in the order added.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/builders.h"
#include "engine/ui/button.h"
#include "engine/ui/hit_test.h"
#include "tests/support/ui_fixture.h"

namespace {
using engine::GameObject;
namespace ui = engine::ui;

// gtest builds a new fixture for each test, so the log starts empty. Buttons made by Button()
// write their names into it when clicked, so comparing it checks both which listeners ran and in
// what order.
class TapTest : public testing_support::UiTest {
 protected:
  // Centred and 300 by 150 by default, so buttons made under the root without a place overlap
  // fully and the hit test has to choose.
  ui::Button& Button(GameObject& parent, const std::string& name, engine::Vec2 at = {0, 0},
                     engine::Vec2 size = {300, 150}) {
    ui::Button& b = ui::AddButton(parent, name, at, size, {0.5f, 0.5f, 0.5f, 1}, name);
    // The name is captured by copy because callers pass literals, whose temporary string is gone
    // before the first tap. Added here, this listener comes ahead of the ones a test adds.
    b.AddListener([this, name] { taps.push_back(name); });
    return b;
  }
  std::vector<std::string> taps;
};

TEST_F(TapTest, TheTopmostShownTargetWins) {
  Button(root(), "Under");
  Button(root(), "Over");
  ui::Button& hiddenTop = Button(root(), "HiddenTop");
  // Added last, it would lie on top of both others if it were shown.
  hiddenTop.gameObject().SetActive(false);
  TapAt({0, 0});
  EXPECT_EQ(taps, std::vector<std::string>{"Over"});
  // Moved below the other one, it no longer gets the tap.
  eng().FindAll("Over").front()->SetSiblingIndex(0);
  // The order is now Over, Under, HiddenTop, so Under is the topmost shown. The log was not
  // cleared and still begins with the first tap.
  TapAt({0, 0});
  EXPECT_EQ(taps, (std::vector<std::string>{"Over", "Under"}));
}

TEST_F(TapTest, ATapOnTheLabelReachesItsButton) {
  Button(root(), "Play");
  ASSERT_NE(eng().FindAll("Play/Text").size(), 0u);
  EXPECT_TRUE(Tap("Play"));
  EXPECT_EQ(taps, std::vector<std::string>{"Play"});
}

TEST_F(TapTest, AnOpenPopupBlocksTheButtonBehindIt) {
  Button(root(), "MenuButton");
  GameObject& popup = ui::AddRectObject(root(), "Popup", {0, 0}, {1080, 1920});
  ui::AddBox(popup, "Blocker", {0, 0}, {1080, 1920}, {0, 0, 0, 0.5f});
  Button(popup, "CloseButton", {0, 500});
  // CloseButton spans y 425 to 575, so the origin meets the blocker, which has no listener yet
  // keeps the tap from MenuButton.
  TapAt({0, 0});
  EXPECT_TRUE(taps.empty());
  std::string why;
  EXPECT_FALSE(ui::TapPoint(eng(), *eng().FindAll("MenuButton").front(), why));
  EXPECT_NE(why.find("covered by Test/Popup/Blocker"), std::string::npos) << why;
  EXPECT_TRUE(Tap("Popup/CloseButton"));
  popup.SetActive(false);
  EXPECT_TRUE(Tap("MenuButton"));
  EXPECT_EQ(taps, (std::vector<std::string>{"CloseButton", "MenuButton"}));
}

TEST_F(TapTest, ADisabledButtonIgnoresTapsButStillBlocks) {
  Button(root(), "Behind");
  ui::Button& front = Button(root(), "Front");
  front.SetEnabled(false);
  TapAt({0, 0});
  EXPECT_TRUE(taps.empty());
  // A direct Click skips the hit test, so this checks that the button itself honours being
  // disabled.
  front.Click();
  EXPECT_TRUE(taps.empty());
  front.SetEnabled(true);
  TapAt({0, 0});
  EXPECT_EQ(taps, std::vector<std::string>{"Front"});
}

// Switched off while its panel is hidden, a button shows faded once the
// panel opens, and whole again once switched back on.
TEST_F(TapTest, AButtonSwitchedOffWhileHiddenShowsFaded) {
  engine::GameObject& panel = root().AddChild("Panel");
  ui::Button& b = Button(panel, "B");
  panel.SetActive(false);
  b.SetEnabled(false);
  panel.SetActive(true);
  auto* look = b.gameObject().GetComponent<ui::Image>();
  EXPECT_LT(look->drawnColor().a, 1.0f);
  panel.SetActive(false);
  b.SetEnabled(true);
  panel.SetActive(true);
  EXPECT_EQ(look->drawnColor().a, 1.0f);
}

TEST_F(TapTest, ListenersRunInTheOrderAddedAndAddedOnesWaitForTheNextTap) {
  ui::Button& b = Button(root(), "B");
  b.AddListener([this] { taps.push_back("second"); });
  b.AddListener([this, &b] {
    taps.push_back("third");
    b.AddListener([this] { taps.push_back("added"); });
  });
  TapAt({0, 0});
  EXPECT_EQ(taps, (std::vector<std::string>{"B", "second", "third"}));
  taps.clear();
  TapAt({0, 0});
  // The second tap runs "third" again, which adds one more listener. That one waits in turn, so
  // "added" is logged once, not twice.
  EXPECT_EQ(taps, (std::vector<std::string>{"B", "second", "third", "added"}));
}

TEST_F(TapTest, AListenerThatDestroysItsButtonIsSafe) {
  ui::Button& b = Button(root(), "SelfDestruct");
  b.AddListener([this, &b] { eng().Destroy(b.gameObject()); });
  // Must still run although the listener before it destroyed the button: the tap under way
  // finishes its list.
  b.AddListener([this] { taps.push_back("after"); });
  TapAt({0, 0});
  EXPECT_EQ(taps, (std::vector<std::string>{"SelfDestruct", "after"}));
  EXPECT_TRUE(eng().FindAll("SelfDestruct").empty());
  TapAt({0, 0});
  EXPECT_EQ(taps.size(), 2u);
}

TEST_F(TapTest, ReleasingAwayFromTheButtonIsNoTapAndThePressedLookComesAndGoes) {
  ui::Button& b = Button(root(), "B");
  auto* look = b.gameObject().GetComponent<ui::Image>();
  platform().Inject(engine::platform::InputEvent::Down({0, 0}));
  Frames(1);
  EXPECT_TRUE(b.pressed());
  EXPECT_LT(look->drawnColor().r, look->color.r);
  // 600 is far beyond the button's half height of 75, so the press that began on it ends without a
  // click.
  platform().Inject(engine::platform::InputEvent::Up({0, 600}));
  Frames(1);
  EXPECT_FALSE(b.pressed());
  EXPECT_EQ(look->drawnColor().r, look->color.r);
  EXPECT_TRUE(taps.empty());
}

TEST_F(TapTest, TapPointExplainsWhyAnObjectCannotBeTapped) {
  ui::Button& hidden = Button(root(), "Hidden");
  hidden.gameObject().SetActive(false);
  GameObject& plain = root().AddChild("NoRect");
  std::string why;
  EXPECT_FALSE(ui::TapPoint(eng(), hidden.gameObject(), why));
  EXPECT_NE(why.find("is hidden"), std::string::npos) << why;
  EXPECT_FALSE(ui::TapPoint(eng(), plain, why));
  EXPECT_NE(why.find("takes no taps"), std::string::npos) << why;
}

}  // namespace
