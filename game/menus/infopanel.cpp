/*
 * Runs the profile editor: a tapped flag or picture is written to the preferences at once, the
 * name and age only when Save confirms their page. Start wires the buttons, then Enable_Data
 * either restores a completed profile or opens the editor for the first filling-in. Save goes
 * through Panel_Check, which validates or completes the current page, and then Panel, which turns
 * the page or finishes the profile. current_panel is the page on show and panel_no the page Save
 * last asked for; loading a completed profile puts both back to 0.
 */
#include "game/menus/infopanel.h"

#include <string>

#include "engine/core/log.h"
#include "engine/storage/preferences.h"
#include "game/menus/shortened.h"
#include "game/state/pref_keys.h"
#include "game/state/save_data.h"
#include "game/state/tarvin_save_load.h"

namespace game {

using engine::Ref;
using engine::storage::Preferences;

namespace {

constexpr int kNamePage = 0, kFlagPage = 1, kPicturePage = 2;

void SetShown(const Ref<engine::GameObject>& object, bool on) {
  if (engine::GameObject* g = object.get()) g->SetActive(on);
}

void ShowMark(engine::ui::Button* button, bool on) {
  if (!button) return;
  if (engine::GameObject* mark = button->gameObject().Find(kChoiceMarkName)) mark->SetActive(on);
}

bool Completed() {
  return Preferences::Shared().GetInt(PrefKeys::IsInfoPanelSet) == 1;
}

}  // namespace

void Infopanel::Start() {
  ReloadGame();
  Ref<Infopanel> self(this);
  // Each choice button shows its picture and selects it when tapped.
  auto bindChoices = [&self](std::vector<Ref<engine::ui::Button>>& buttons,
                             const std::vector<engine::ui::Sprite>& sprites,
                             void (Infopanel::*select)(int, bool)) {
    for (size_t i = 0; i < buttons.size(); ++i) {
      engine::ui::Button* button = buttons[i].get();
      // An empty slot is skipped without shifting the others: the button at 3 still selects entry
      // 3 of the sprites.
      if (!button) continue;
      if (auto* image = button->gameObject().GetComponent<engine::ui::Image>();
          image && i < sprites.size())
        image->sprite = sprites[i];
      const int index = static_cast<int>(i);
      button->AddListener([self, index, select] {
        if (Infopanel* p = self.get()) (p->*select)(index, false);
      });
    }
  };
  bindChoices(Flags_Btn, Flags, &Infopanel::Select_Flag);
  bindChoices(Pics_Btn, Pics, &Infopanel::Select_Pic);
  if (Save)
    Save->AddListener([self] {
      Infopanel* p = self.get();
      // panel_no goes up only when Panel_Check accepts the page; after a refused name the next
      // Save asks for the same page again.
      if (p && p->Panel_Check()) p->Panel(++p->panel_no);
    });
  if (Name_Field)
    Name_Field->AddListener([self](const std::string&) {
      Infopanel* p = self.get();
      if (!p) return;
      if (p->Panel_Indicate && p->Panel_Indicate->activeSelf()) p->Panel_Indicate->SetActive(false);
      SetShown(p->Name_Needed, false);
    });
  for (auto* button : {&Profile_btn, &edit_btn})
    if (*button)
      (*button)->AddListener([self] {
        if (self) self->PlayerProfile(true);
      });
  Enable_Data();
}

void Infopanel::Enable_Data() {
  Preferences& prefs = Preferences::Shared();
  if (Completed()) {
    current_panel = 0;
    panel_no = 0;
    Select_Flag(prefs.GetInt(PrefKeys::Flag), true);
    Select_Pic(prefs.GetInt(PrefKeys::Pic), true);
    const std::string name = prefs.GetString(PrefKeys::Name);
    if (Name_Field) Name_Field->SetTextWithoutNotify(name);
    if (Profile_Text) Profile_Text->text = Shortened(name);
    if (Age_Field) Age_Field->SetTextWithoutNotify(prefs.GetString(PrefKeys::Age));
  } else {
    // -1 stands for no choice made, which Panel_Check later replaces with entry 0. A choice made
    // in an editor left unfinished is dropped here at the next start.
    prefs.SetInt(PrefKeys::Pic, -1);
    prefs.SetInt(PrefKeys::Flag, -1);
    PlayerProfile(true);
    SetShown(Panel_Indicate, true);
  }
  panelState(0, true);
}

// Opening a completed profile reloads it, so editing begins at the first page with the stored name
// and age. Before completion Enable_Data must not be called from here: it calls
// PlayerProfile(true) itself, and the two would call each other without end.
void Infopanel::PlayerProfile(bool val) {
  if (val && Completed()) Enable_Data();
  SetShown(InFo_Panel, val);
  if (!val) panelState(current_panel, false);
}

// With three titles PageCount() is 3: Save asks for 1 and then 2, which turn the page, and then
// for 3, which is past the last and completes the profile.
void Infopanel::Panel(int i) {
  if (i < 0) return;
  if (i < PageCount()) {
    panelState(current_panel, false);
    current_panel = i;
    panelState(i, true);
    return;
  }
  // The daily gifts follow the first filling-in only, not a later edit.
  const bool first = !Completed();
  // Must come after `first` is read, since Completed() looks at this same preference.
  Preferences::Shared().SetInt(PrefKeys::IsInfoPanelSet, 1);
  if (first) SetShown(DailyReward, true);
  panelState(current_panel, false);
  PlayerProfile(false);
}

void Infopanel::panelState(int i, bool shown) {
  if (i < 0) return;
  if (i < static_cast<int>(panel.size()))
    if (engine::GameObject* page = panel[i].get()) {
      // The pages share one scroll view, so the page being shown becomes its content; hiding a
      // page leaves the content alone.
      if (scroll && shown) scroll->content = page;
      page->SetActive(shown);
      if (scroll && shown) scroll->Clamp();
    }
  if (i < static_cast<int>(Panel_title.size())) SetShown(Panel_title[i], shown);
}

bool Infopanel::Select(const char* key, std::vector<Ref<engine::ui::Button>>& buttons,
                       const std::vector<engine::ui::Sprite>& sprites,
                       Ref<engine::ui::Image>& badge, Ref<engine::ui::Image>& preview, int i,
                       bool onEnable) {
  // The sprites decide which entries exist, not the buttons: an entry with a sprite but no button
  // is still stored and shown, only without a mark.
  if (i < 0 || i >= static_cast<int>(sprites.size())) {
    engine::Log(std::string("Profile: no ") + key + " " + std::to_string(i) + " to show");
    return false;
  }
  Preferences& prefs = Preferences::Shared();
  const int stored = prefs.GetInt(key);
  // The old choice is read before it is overwritten, so its mark can be taken off: with 2 stored
  // and 5 tapped, mark 2 goes and mark 5 comes. A stored -1 has no mark to clear, and on
  // restoring, i is the stored choice itself.
  if (!onEnable && stored >= 0 && stored < static_cast<int>(buttons.size()))
    ShowMark(buttons[stored].get(), false);
  prefs.SetInt(key, i);
  if (i < static_cast<int>(buttons.size())) ShowMark(buttons[i].get(), true);
  if (badge) badge->sprite = sprites[i];
  if (preview) preview->sprite = sprites[i];
  return true;
}

void Infopanel::Select_Flag(int i, bool onEnable) {
  Select(PrefKeys::Flag, Flags_Btn, Flags, ProfileFlag, PreviewFlag, i, onEnable);
}

void Infopanel::Select_Pic(int i, bool onEnable) {
  // A refused index stops here, before it can reach the save data. Restoring a profile passes
  // through as well and saves the picture again.
  if (!Select(PrefKeys::Pic, Pics_Btn, Pics, ProfilePic, PreviewPic, i, onEnable)) return;
  if (SaveData* data = SaveData::Instance.get()) data->SelectedAvatar = i;
  SaveGame();
}

// Stores the page as well as checking it; false keeps the editor where it is.
bool Infopanel::Panel_Check() {
  Preferences& prefs = Preferences::Shared();
  switch (current_panel) {
    case kNamePage: {
      // What was typed is kept as typed (an empty age stays empty); a name
      // is asked for: the pointer and the note show, the page stays.
      const std::string name = Name_Field ? Name_Field->text() : std::string();
      const std::string age = Age_Field ? Age_Field->text() : std::string();
      // A name of nothing but spaces and tabs counts as missing; in any other name they are kept.
      if (name.find_first_not_of(" \t") == std::string::npos) {
        SetShown(Panel_Indicate, true);
        SetShown(Name_Needed, true);
        return false;
      }
      prefs.SetString(PrefKeys::Name, name);
      prefs.SetString(PrefKeys::Age, age);
      if (Profile_Text) Profile_Text->text = Shortened(name);
      if (SaveData* data = SaveData::Instance.get()) data->ProfileName = name;
      SaveGame();
      return true;
    }
    case kFlagPage:
      // No choice made: the first flag, shown on the badge like a choice.
      if (prefs.GetInt(PrefKeys::Flag) == -1) Select_Flag(0, false);
      return true;
    case kPicturePage:
      if (prefs.GetInt(PrefKeys::Pic) == -1) Select_Pic(0, false);
      return true;
    default:
      return false;
  }
}

}  // namespace game
