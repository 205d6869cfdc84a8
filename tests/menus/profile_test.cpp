// The player profile and its editor on the real main menu.
#include <gtest/gtest.h>

#include "engine/platform/input.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "game/menus/infopanel.h"
#include "game/state/pref_keys.h"
#include "tests/support/menu_fixture.h"

namespace {

namespace keys = game::PrefKeys;

// Plays through the profile editor with taps and typed text, then checks the places a choice
// lands: the preferences, the save file and the widgets. What the preferences hold when
// OpenMainMenu runs decides whether the editor opens by itself, so tests set them first. With a
// name given, three presses of Next go from the name to the flag, to the picture and out of the
// editor.
class ProfileTest : public MainMenuTest {
 protected:
  game::Infopanel& profile() { return Get<game::Infopanel>("Infopanel"); }
  // The tap picks the field that receives the injected text, and one frame must run before the
  // result can be read. Typing adds to what the field already holds. A failed tap ends only this
  // helper, since ASSERT_TRUE returns from the function it stands in.
  void Type(const std::string& field, const std::string& text) {
    ASSERT_TRUE(Tap(field));
    platform().Inject(engine::platform::InputEvent::Typed(text));
    Frames(1);
  }
  void Next() { ASSERT_TRUE(Tap("ProfileSaveButton")); }
  bool PageShown(const char* page) { return Shown(std::string("ProfileEditor/Pages/") + page); }
};

TEST_F(ProfileTest, AFirstStartOpensTheEditorOnItsFirstPage) {
  OpenMainMenu();
  EXPECT_TRUE(Shown("ProfileEditor"));
  EXPECT_TRUE(PageShown("NamePage"));
  EXPECT_FALSE(PageShown("FlagPage"));
  EXPECT_TRUE(Shown("ProfileEditor/PageTitle0"));
  EXPECT_TRUE(Shown("Pointer"));
  // Minus one stands for no choice yet, because 0 is already the index of the first flag and the
  // first picture.
  EXPECT_EQ(prefs().GetInt(keys::Flag), -1);
  EXPECT_EQ(prefs().GetInt(keys::Pic), -1);
  EXPECT_FALSE(Shown("DailyRewardPanel"));
  Type("NameField", "M");
  EXPECT_FALSE(Shown("Pointer"));
}

// Only the name is required, and blanks alone do not count as one. The age may be empty or not a
// number.
TEST_F(ProfileTest, WhatIsTypedIsKeptAndANameIsAskedForBeforeThePageMovesOn) {
  struct Case {
    const char *name, *age;
    bool asked;  // the page stays and asks for a name
  };
  const Case cases[] = {{"Mia", "", false},
                        {"", "7", true},
                        {"", "", true},
                        {"  ", "7", true},
                        {"Zoë ✨ 🦄", "seven", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.name + "\" \"" + c.age + "\"");
    // The rounds share one set of preferences. Without this, "Mia" from the first round would
    // still be stored in the second and the HasKey check below would fail.
    prefs().DeleteKey(keys::IsInfoPanelSet);
    prefs().DeleteKey(keys::Name);
    prefs().DeleteKey(keys::Age);
    OpenMainMenu();
    EXPECT_FALSE(Shown("NameNeededText"));
    if (*c.name) Type("NameField", c.name);
    if (*c.age) Type("AgeField", c.age);
    Next();
    EXPECT_EQ(PageShown("NamePage"), c.asked);
    EXPECT_EQ(Shown("NameNeededText"), c.asked);
    if (c.asked) {
      EXPECT_TRUE(Shown("Pointer"));
      EXPECT_FALSE(prefs().HasKey(keys::Name));
      Type("NameField", "Ana");  // the note goes as she types
      EXPECT_FALSE(Shown("NameNeededText"));
      Next();
    }
    // The refused text stays in the field, so the round with two blanks ends with "  Ana", stored
    // untrimmed.
    const std::string name = c.asked ? std::string(c.name) + "Ana" : c.name;
    EXPECT_TRUE(PageShown("FlagPage"));
    EXPECT_EQ(prefs().GetString(keys::Name), name);
    // The age is kept as text, so "seven" comes back unchanged, and an age typed before the
    // refusal is not lost.
    EXPECT_EQ(prefs().GetString(keys::Age), c.age);
    EXPECT_EQ(SaveFile()["ProfileName"], name);
    EXPECT_EQ(TextOf("ProfileNameText"), name);
  }
}

TEST_F(ProfileTest, ALongNameIsStoredWholeAndShownShortened) {
  OpenMainMenu();
  const std::string name(300, 'a');
  Type("NameField", name);
  Type("AgeField", "9");
  Next();
  EXPECT_EQ(prefs().GetString(keys::Name), name);
  EXPECT_EQ(SaveFile()["ProfileName"], name);
  // The label shows 13 characters and an ellipsis, while the preferences and the save hold all
  // 300.
  EXPECT_EQ(TextOf("ProfileNameText"), std::string(13, 'a') + "\u2026");
}

TEST_F(ProfileTest, APictureIsTheAvatarAndIsSavedAtOnce) {
  OpenMainMenu();
  Type("NameField", "Mia");
  Next();
  Next();
  ASSERT_TRUE(PageShown("PicPage"));
  ASSERT_TRUE(Tap("Pic3"));
  // No press of Next comes between the tap and this check, so the tap itself must write the save.
  EXPECT_EQ(SaveFile()["SelectedAvatar"], 3);
  EXPECT_EQ(prefs().GetInt(keys::Pic), 3);
  EXPECT_EQ(Get<engine::ui::Image>("ProfilePicButton").sprite, profile().Pics[3]);
  EXPECT_TRUE(Shown("Pic3/Mark"));
  ASSERT_TRUE(Tap("Pic5"));
  EXPECT_FALSE(Shown("Pic3/Mark"));
  EXPECT_TRUE(Shown("Pic5/Mark"));
}

TEST_F(ProfileTest, CompletingTheEditorSwitchesTheDailyRewardOn) {
  OpenMainMenu();
  Type("NameField", "Mia");
  Next();
  Next();  // no flag chosen: the first one
  EXPECT_EQ(prefs().GetInt(keys::Flag), 0);
  EXPECT_EQ(Get<engine::ui::Image>("ProfileFlag").sprite, profile().Flags[0]);
  // Leaving the picture page without a choice settles on index 0 too, and also completes the
  // profile.
  Next();
  EXPECT_EQ(prefs().GetInt(keys::Pic), 0);
  EXPECT_EQ(SaveFile()["SelectedAvatar"], 0);
  EXPECT_EQ(prefs().GetInt(keys::IsInfoPanelSet), 1);
  EXPECT_FALSE(Shown("ProfileEditor"));
  EXPECT_TRUE(Shown("DailyRewardPanel"));
  Advance(0.2f);
  EXPECT_TRUE(Shown("PopupReward"));
}

TEST_F(ProfileTest, ACompletedProfileOpensOnlyOnRequestWithItsValues) {
  prefs().SetInt(keys::IsInfoPanelSet, 1);
  prefs().SetString(keys::Name, "Lena");
  prefs().SetString(keys::Age, "8");
  prefs().SetInt(keys::Flag, 4);
  prefs().SetInt(keys::Pic, 6);
  OpenMainMenu();
  EXPECT_FALSE(Shown("ProfileEditor"));
  // The stored picture reaches the save when the menu opens, without the editor being used.
  EXPECT_EQ(SaveFile()["SelectedAvatar"], 6);
  ASSERT_TRUE(Tap("ProfileButton"));
  EXPECT_EQ(TextOf("ProfileNameText"), "Lena");
  ASSERT_TRUE(Tap("EditButton"));
  EXPECT_TRUE(Shown("ProfileEditor"));
  EXPECT_TRUE(PageShown("NamePage"));
  EXPECT_EQ(Get<engine::ui::InputField>("NameField").text(), "Lena");
  EXPECT_EQ(Get<engine::ui::InputField>("AgeField").text(), "8");
  EXPECT_TRUE(eng().FindAll("Flag4/Mark", true).at(0)->activeSelf());  // on its page, not shown yet
}

TEST_F(ProfileTest, StoredChoicesOutOfRangeShowNothingAndNeverReachTheSave) {
  prefs().SetInt(keys::IsInfoPanelSet, 1);
  prefs().SetInt(keys::Flag, 99);
  prefs().SetInt(keys::Pic, -1);
  OpenMainMenu();
  EXPECT_EQ(SaveFile()["SelectedAvatar"], 0);
  profile().Select_Pic(8, false);
  profile().Select_Flag(-2, false);
  EXPECT_EQ(SaveFile()["SelectedAvatar"], 0);
  EXPECT_EQ(prefs().GetInt(keys::Pic), -1);
  EXPECT_EQ(prefs().GetInt(keys::Flag), 99);
  // The profile already counts as complete, so neither page number may bring the editor up.
  profile().Panel(-1);
  profile().Panel(7);  // past the last page: the profile is complete
  EXPECT_FALSE(Shown("ProfileEditor"));
}

}  // namespace
