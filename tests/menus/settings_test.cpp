// The settings popup and the background music on the real main menu.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "game/menus/bg_music_script.h"
#include "game/menus/main_menu_manager.h"
#include "game/menus/setting_popup.h"
#include "game/menus/sound_manager.h"
#include "game/state/pref_keys.h"
#include "game/state/tarvin_save_load.h"
#include "tests/support/menu_fixture.h"

namespace {

namespace keys = game::PrefKeys;

// Works the settings popup and checks that its switches reach the preferences, the audio sources,
// the button pictures and the game clock. The key names mislead: keys::Music holds the switch for
// effects and keys::Volume the one for music. The music object outlives a scene load, so a test
// that wants a new run has to destroy it. SetUp calls ProfileDone before the menu opens, because
// on a first start the profile editor would come up there.
class SettingsTest : public MainMenuTest {
 protected:
  void SetUp() override {
    MainMenuTest::SetUp();
    ProfileDone();
  }
  float Volume(const engine::Ref<engine::audio::AudioSource>& s) { return s->volume; }
  // The instance is looked up at every call, so after a scene load this gives the current player
  // and not one kept from before.
  game::SoundManager& sounds() { return *game::SoundManager::instance; }
  float MusicVolume() { return game::BGMusicScript::Source()->volume; }
  engine::ui::Sprite Picture(const std::string& button) {
    return Get<engine::ui::Image>(button).sprite;
  }
  game::SettingPopup& popup() { return Get<game::SettingPopup>("SettingPanel"); }
  float TimeScale() { return eng().clock().timeScale; }
};

TEST_F(SettingsTest, AFirstRunSwitchesEverythingOn) {
  OpenMainMenu();
  // The fallback of -1 makes a key that was never written fail the check.
  for (const char* key : {keys::IsFirstTime, keys::Music, keys::Volume, keys::Vibration})
    EXPECT_EQ(prefs().GetInt(key, -1), 1) << key;
  EXPECT_EQ(Volume(sounds().effectSource), 1);
  EXPECT_EQ(Volume(sounds().loopSource), 1);
  EXPECT_EQ(MusicVolume(), 1);
  EXPECT_TRUE(game::BGMusicScript::Source()->isPlaying());
}

TEST_F(SettingsTest, EffectsOffMutesTheSourcesAndStaysOffWhenClosed) {
  OpenMainMenu();
  ASSERT_TRUE(Tap("SettingsButton"));
  EXPECT_EQ(Volume(sounds().loopSource), 0);  // opening always mutes the loop
  ASSERT_TRUE(Tap("SoundToggle"));
  EXPECT_EQ(prefs().GetInt(keys::Music), 0);
  EXPECT_EQ(Volume(sounds().effectSource), 0);
  EXPECT_EQ(Picture("SoundToggle"), popup().soundOff);
  ASSERT_TRUE(Tap("SettingPanel/CloseButton"));
  // Closing must not bring the loop back while effects are switched off.
  EXPECT_EQ(Volume(sounds().loopSource), 0);
  EXPECT_EQ(Volume(sounds().effectSource), 0);
  // Another screen with a sound player starts muted too.
  eng().LoadSceneNow("GamePlay");
  Frames(1);
  EXPECT_EQ(Volume(sounds().effectSource), 0);
  // Music has its own switch, so muting the effects leaves it at full volume.
  EXPECT_EQ(MusicVolume(), 1);
}

TEST_F(SettingsTest, MusicOffSurvivesARestartWithThePopupHidden) {
  OpenMainMenu();
  ASSERT_TRUE(Tap("SettingsButton"));
  ASSERT_TRUE(Tap("MusicToggle"));
  EXPECT_EQ(prefs().GetInt(keys::Volume), 0);
  EXPECT_EQ(MusicVolume(), 0);
  // A new run: the music object of the last one is gone.
  eng().Destroy(game::BGMusicScript::Instance()->gameObject());
  // The destruction needs a frame to take effect. If the old object were still there, its volume
  // of 0 would prove nothing about the stored switch.
  Frames(1);
  OpenMainMenu();
  EXPECT_FALSE(Shown("SettingPanel"));
  // The popup has not been opened in this run, so the mute has to come from the preference alone.
  EXPECT_EQ(MusicVolume(), 0);
  ASSERT_TRUE(Tap("SettingsButton"));
  EXPECT_EQ(Picture("MusicToggle"), popup().musicOff);
}

TEST_F(SettingsTest, ASecondMusicObjectGoesAndTheSwitchActsOnTheFirst) {
  OpenMainMenu();
  game::BGMusicScript* first = game::BGMusicScript::Instance();
  OpenMainMenu();  // the menu again brings its own copy
  EXPECT_EQ(game::BGMusicScript::Instance(), first);
  // The extra copy is gone only after a frame, so the count is taken after it.
  Frames(1);
  EXPECT_EQ(eng().FindAll("BgSound", true).size(), 1u);
  ASSERT_TRUE(Tap("SettingsButton"));
  ASSERT_TRUE(Tap("MusicToggle"));
  EXPECT_EQ(first->gameObject().GetComponent<engine::audio::AudioSource>()->volume, 0);
}

TEST_F(SettingsTest, TheGameStandsStillWhileThePopupIsShownHoweverItCloses) {
  // Each way of closing has to give back the one pause that opening took. A pause left over would
  // show in the count here and carry into the next round.
  for (const char* how : {"close button", "menu", "home"}) {
    SCOPED_TRACE(how);
    OpenMainMenu();
    ASSERT_TRUE(Tap("SettingsButton"));
    EXPECT_EQ(TimeScale(), 0);
    ASSERT_TRUE(Tap("SettingsButton") == false);  // the popup covers the menu
    EXPECT_EQ(eng().clock().PauseCount(), 1);
    const std::string way(how);
    if (way == "close button") {
      ASSERT_TRUE(Tap("SettingPanel/CloseButton"));
    } else if (way == "menu") {
      game::MainMenuManager::Instance->SettingPanel(game::ClosePanel);
    } else {
      game::SettingPopup::Instance->HomeBtn();
    }
    EXPECT_EQ(TimeScale(), 1);
    EXPECT_EQ(eng().clock().PauseCount(), 0);
    // Going home changes the scene, which is given a second to happen; the other two ways stay on
    // the menu.
    Advance(1);
    EXPECT_EQ(eng().activeScene()->name, way == "home" ? "Loading" : "MainMenu");
  }
}

// Pauses are counted, not switched. The popup makes one and the overlay two; closing leaves one,
// so time still stands, and the last Resume brings the count to zero and the scale back to 1.
TEST_F(SettingsTest, ClosingDoesNotEndAnotherPause) {
  OpenMainMenu();
  ASSERT_TRUE(Tap("SettingsButton"));
  eng().clock().Pause();  // an advert's pacing overlay
  ASSERT_TRUE(Tap("SettingPanel/CloseButton"));
  EXPECT_EQ(TimeScale(), 0);
  eng().clock().Resume();
  EXPECT_EQ(TimeScale(), 1);
}

TEST_F(SettingsTest, ThePopupShowsTheProfileAndTheStatistics) {
  OpenMainMenu();
  data().ProfileName = "Anna-Sophia Marguerite";
  data().SelectedAvatar = 3;
  data().PlayMatches = 12;
  data().WinMatches = 7;
  game::SaveGame();
  ASSERT_TRUE(Tap("SettingsButton"));
  // The cut falls after 13 characters, counting the hyphen and the space: "Anna-Sophia M".
  EXPECT_EQ(TextOf("SettingPanel/NameText"), "Anna-Sophia M\u2026");
  EXPECT_EQ(Get<engine::ui::Image>("AvatarImage").sprite, popup().pics[3]);
  EXPECT_EQ(TextOf("MatchesPlayText"), "12");
  EXPECT_EQ(TextOf("MatchesWinText"), "7");
  game::MainMenuManager::Instance->SettingPanel(game::ClosePanel);
  // An avatar of -1 matches no entry of pics, so the popup must skip the lookup and leave the
  // image alone.
  data().SelectedAvatar = -1;
  game::SaveGame();
  ASSERT_TRUE(Tap("SettingsButton"));  // no picture to show: the last one stays
  EXPECT_EQ(Get<engine::ui::Image>("AvatarImage").sprite, popup().pics[3]);
}

}  // namespace
