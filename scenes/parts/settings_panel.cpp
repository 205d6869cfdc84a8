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
  ui::Text& value = AddLabel(panel, name, {250, y}, {220, 80}, "0", 56, look::kPink);
  return value;
}

ui::Button& AddToggle(GameObject& panel, const std::string& name, Vec2 at, const std::string& art,
                      const game::Words& caption) {
  ui::Button& button =
      AddArtButton(panel, name, at, {190, 190}, art, "", nullptr, engine::Color::White());
  AddLabel(panel, name + "Label", {at.x, at.y - 140}, {260, 70}, caption, 44);
  return button;
}

}  // namespace

void AddBackgroundMusic(GameObject& root) {
  GameObject& music = root.AddChild("BgSound");
  auto& source = music.AddComponent<engine::audio::AudioSource>();
  source.clip = game::Content::Get().Sound("music");
  source.loop = true;
  music.AddComponent<game::BGMusicScript>();
}

GameObject& BuildSettingPanel(GameObject& canvas, const MenuControllers& controllers) {
  Ref<game::MainMenuManager> m(&controllers.menu);
  GameObject& panel = AddPopup(canvas, "SettingPanel", Say("menu.settings"), {900, 1400});
  auto& popup = panel.AddComponent<SettingPopup>();
  Ref<SettingPopup> p(&popup);
  AddCloseButton(panel, [m, p] {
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

  popup.soundOn = Art("icon_sound_on");
  popup.soundOff = Art("icon_sound_off");
  popup.musicOn = Art("icon_music_on");
  popup.musicOff = Art("icon_music_off");
  popup.soundButton =
      &AddToggle(panel, "SoundToggle", {-170, -90}, "icon_sound_on", Say("settings.sounds"));
  popup.musicButton =
      &AddToggle(panel, "MusicToggle", {170, -90}, "icon_music_on", Say("settings.music"));
  // The language button shows the language in its own words; a tap steps to
  // the next one and every text changes at once.
  AddArtButton(
      panel, "LanguageButton", {-200, -390}, {360, 130}, "button_wide_blue", Say("language.name"),
      [] {
        game::PlaySound(&game::SoundManager::buttonClick);
        game::ChooseLanguage(game::NextLanguage());
      },
      look::kPurple);
  AddArtButton(panel, "HomeButton", {200, -390}, {360, 130}, "button_wide", Say("settings.home"),
               [p] {
                 if (p) p->HomeBtn();
               });
  Ref<game::GrownUpsCorner> corner(&BuildGrownUpsCorner(canvas));
  AddArtButton(panel, "GrownUpsCornerButton", {0, -570}, {700, 150}, "button_wide",
               Say("settings.grownups"), [corner] {
                 if (corner) corner->Open();
               });
  return panel;
}

}  // namespace scenes
