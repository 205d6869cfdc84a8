/*
 * Builds the settings popup with the player's figures, the sound and music toggles, the language
 * list and the way into the grown-ups' corner; it also adds the background music.
 * BuildSettingPanel lays out the widgets and hands the changing ones to the SettingPopup
 * controller, which is to fill the figures and drive the toggles. Button handlers hold Refs to the
 * controllers and panels and test them before use, since they may run after the target is gone.
 */
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/ui/builders.h"
#include "game/content/content.h"
#include "game/content/language.h"
#include "game/menus/bg_music_script.h"
#include "game/menus/setting_popup.h"
#include "game/menus/sound_manager.h"
#include "scenes/kit.h"
#include "scenes/parts/menu_panels.h"

namespace scenes {

using engine::GameObject;
using engine::Ref;
using engine::Vec2;
using game::SettingPopup;
namespace ui = engine::ui;

namespace {

// A statistic: its name on the left, its number on the right.
ui::Text& AddStatistic(GameObject& panel, const std::string& name, float y,
                       const game::Words& caption) {
  AddLabel(panel, name + "Label", {-110, y}, {520, 80}, caption, 44, look::kInk, false).align =
      engine::platform::TextAlign::Left;
  // The "0" stands until the controller writes the real number through the returned label.
  ui::Text& value = AddLabel(panel, name, {250, y}, {220, 80}, "0", 56, look::kPink);
  return value;
}

ui::Button& AddToggle(GameObject& panel, const std::string& name, Vec2 at, const std::string& art,
                      const game::Words& caption) {
  // No handler is given here; the caller passes the button to SettingPopup. The caption's centre
  // lies 140 lower, which leaves 140 - 95 - 35 = 10 units between button and caption.
  ui::Button& button =
      AddArtButton(panel, name, at, {190, 190}, art, "", nullptr, engine::Color::White());
  AddLabel(panel, name + "Label", {at.x, at.y - 140}, {260, 70}, caption, 44);
  return button;
}

// The flag before each language's name (indices of the flags table).
int LanguageFlag(const std::string& language) {
  // The number becomes part of the art name, so "es" uses "flag_14". The order of the flags table
  // therefore matters here too. A language without a line of its own gets the last value.
  if (language == "es") return 14;
  if (language == "fr") return 1;
  if (language == "de") return 3;
  return 15;  // English: the United Kingdom
}

// Every language by its own name; a tap shows the game in it at once.
GameObject& BuildLanguagePanel(GameObject& settings) {
  GameObject& popup =
      AddPopup(settings, "LanguagePanel", Say("language.title"), {760, 980}, "popup", {0, -60});
  AddPicture(popup, "Picture", {-250, 380}, 100, "glyph_language");
  Ref<GameObject> self(&popup);
  const auto& all = game::Content::Get().strings().languages();
  for (size_t i = 0; i < all.size(); ++i) {
    // The handler outlives the loop, so it captures its own copy of the language code.
    const std::string language = all[i];
    // Buttons of 150 stand 170 apart from y = 200 downwards, so the fourth is at 200 - 510 = -310.
    // A fifth at -480 would cross the popup's lower edge at -490. In(language) keeps each name in
    // its own language, whichever one is in use.
    ui::Button& button = AddArtButton(
        popup, "Language" + std::to_string(i) + "Button", {0, 200 - 170.0f * i}, {480, 150},
        "button_wide_blue", Say("language.name").In(language),
        [self, language] {
          game::PlaySound(&game::SoundManager::buttonClick);
          game::ChooseLanguage(language);
          if (self) self->SetActive(false);
        },
        look::kPurple);
    SetButtonIcon(button, "flag_" + std::to_string(LanguageFlag(language)));
  }
  AddCloseButton(popup, [self] {
    if (self) self->SetActive(false);
  });
  return popup;
}

}  // namespace

void AddBackgroundMusic(GameObject& root) {
  GameObject& music = root.AddChild("BgSound");
  auto& source = music.AddComponent<engine::audio::AudioSource>();
  // The clip and the loop setting are in place before the music script joins the same object, so
  // it finds the source ready however early it starts.
  source.clip = game::Content::Get().Sound("music");
  source.loop = true;
  music.AddComponent<game::BGMusicScript>();
}

// The canvas must already hold "Buttons/SettingsButton"; if it is not found, the panel is still
// built but that button does not open it.
GameObject& BuildSettingPanel(GameObject& canvas, const MenuControllers& controllers) {
  Ref<game::MainMenuManager> m(&controllers.menu);
  GameObject& panel = AddPopup(canvas, "SettingPanel", Say("menu.settings"), {900, 1400});
  auto& popup = panel.AddComponent<SettingPopup>();
  Ref<SettingPopup> p(&popup);
  AddCloseButton(panel, [m, p] {
    // Closing concerns both the popup's controller and the menu. Each is tested separately, so
    // that one being gone does not keep the other from being told.
    if (p) p->settingPanelClose();
    if (m) m->SettingPanel(game::ClosePanel);
  });
  // The menu's settings button opens the popup and pauses the game.
  if (GameObject* open = canvas.Find("Buttons/SettingsButton"))
    if (auto* button = open->GetComponent<ui::Button>())
      button->AddListener([p] {
        if (p) p->settingPanelOpen();
      });

  ui::Image& avatar = ui::AddImage(panel, "AvatarImage", {-250, 380}, {220, 220}, {});
  avatar.acceptsTaps = false;
  avatar.preserveAspect = true;
  popup.panel_pic = &avatar;
  popup.pics = game::Content::Get().avatars();
  popup.nametxt = &AddLabel(panel, "NameText", {120, 380}, {460, 100}, "", 60);
  popup.MatchesPlay = &AddStatistic(panel, "MatchesPlayText", 210, Say("settings.played"));
  popup.MatchesWin = &AddStatistic(panel, "MatchesWinText", 120, Say("settings.won"));

  // Both toggles are built with their "on" picture; the controller gets all four pictures so that
  // it can show the state that applies.
  popup.soundOn = Art("icon_sound_on");
  popup.soundOff = Art("icon_sound_off");
  popup.musicOn = Art("icon_music_on");
  popup.musicOff = Art("icon_music_off");
  popup.soundButton =
      &AddToggle(panel, "SoundToggle", {-170, -90}, "icon_sound_on", Say("settings.sounds"));
  popup.musicButton =
      &AddToggle(panel, "MusicToggle", {170, -90}, "icon_music_on", Say("settings.music"));
  // The language button shows the language in its own words and opens the
  // list of languages. (The panel is the main menu's, so it has no home
  // button: it would only load the menu again.)
  GameObject& languages = BuildLanguagePanel(panel);
  // The list is built before the button that opens it, because the handler needs a Ref to it.
  Ref<GameObject> list(&languages);
  AddArtButton(
      panel, "LanguageButton", {0, -390}, {440, 150}, "button_wide_blue", Say("language.name"),
      [list] {
        game::PlaySound(&game::SoundManager::buttonClick);
        if (list) list->SetActive(true);
      },
      look::kPurple);
  Ref<game::GrownUpsCorner> corner(&BuildGrownUpsCorner(canvas));
  AddArtButton(panel, "GrownUpsCornerButton", {0, -570}, {700, 150}, "button_wide",
               Say("settings.grownups"), [corner] {
                 if (corner) corner->Open();
               });
  // The two buttons above were added to the panel after the language list, so they would lie over
  // it. Moving the list to the end puts it in front of them when it opens.
  languages.SetAsLastSibling();
  return panel;
}

}  // namespace scenes
