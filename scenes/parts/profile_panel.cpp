/*
 * Builds the player's profile: the badge on the menu's profile panel and the editor with its name,
 * flag and picture pages. The work here is layout and wiring; the Infopanel controller receives
 * each widget it has to drive. Its lists run in parallel, so button i of a choice grid belongs to
 * entry i of Flags or Pics, and the titles follow the order of the pages. The edit and save
 * buttons are made without a handler and handed to the controller.
 */
#include <string>

#include "engine/ui/builders.h"
#include "engine/ui/scroll_view.h"
#include "game/ads/inter_ad_calling.h"
#include "game/content/content.h"
#include "game/menus/infopanel.h"
#include "scenes/kit.h"
#include "scenes/parts/menu_panels.h"
#include "scenes/parts/menu_tables.h"
#include "scenes/parts/text_field.h"

namespace scenes {

using engine::GameObject;
using engine::Ref;
using engine::Vec2;
using game::Infopanel;
namespace ui = engine::ui;

namespace {

constexpr Vec2 kPageSize{880, 760};

// A page of the editor inside its scroll view; hidden until it is current.
GameObject& AddPage(GameObject& view, const std::string& name) {
  GameObject& page = ui::AddRectObject(view, name, {0, 0}, kPageSize);
  page.SetActive(false);
  return page;
}

// A grid of picture buttons ("Flag<i>", "Pic<i>"), each with its selection
// mark as its first child.
std::vector<Ref<ui::Button>> AddChoices(GameObject& page, const std::string& prefix, size_t count,
                                        int columns, Vec2 cell, Vec2 size) {
  std::vector<Ref<ui::Button>> buttons;
  // Rounds up, so that a part-filled last row counts: 10 choices in 4 columns give (10 + 3) / 4 =
  // 3 rows. With a count of 0 there are no rows and the result is empty. `columns` must be above
  // 0.
  const int rows = static_cast<int>((count + columns - 1) / columns);
  for (size_t i = 0; i < count; ++i) {
    const int row = static_cast<int>(i) / columns, column = static_cast<int>(i) % columns;
    // Centres the full grid on the page, with row 0 at the top. For 10 flags in cells of 205 by
    // 150, flag 9 is in row 2, column 1, at x = (1 - 1.5) * 205 = -102.5 and y = (1 - 2) * 150 =
    // -150. A short last row fills from the left.
    const Vec2 at{(column - (columns - 1) / 2.0f) * cell.x, ((rows - 1) / 2.0f - row) * cell.y};
    // Made without a picture; the sprites are in the controller's Flags and Pics under the same
    // index.
    ui::Image& image = ui::AddImage(page, prefix + std::to_string(i), at, size, {});
    image.preserveAspect = true;
    GameObject& g = image.gameObject();
    // Keep the mark the first child and keep its shared name, since code outside this function can
    // find it by either. It sits 18 units in from the upper right corner and starts hidden.
    ui::Image& mark =
        ui::AddImage(g, std::string(game::kChoiceMarkName), {size.x / 2 - 18, size.y / 2 - 18},
                     {64, 64}, Art("badge_selected"));
    mark.acceptsTaps = false;
    mark.gameObject().SetActive(false);
    buttons.emplace_back(&g.AddComponent<ui::Button>());
  }
  return buttons;
}

}  // namespace

void BuildProfile(GameObject& root, GameObject& canvas, game::MainMenuManager& menu) {
  const MenuTables& tables = MenuTables::Get();
  // The controller has its own object under the root, outside the editor, so that hiding the
  // editor does not switch it off.
  auto& profile = root.AddChild("Infopanel").AddComponent<Infopanel>();
  for (const auto& flag : tables.flags) profile.Flags.push_back(flag.art);
  profile.Pics = game::Content::Get().avatars();
  // The menu's dailyRewardPanel and profilePanel are read during this call, so both must be set
  // before it. Without a profile panel the badge is left out, and Profile_btn, edit_btn and the
  // other badge fields stay unset.
  profile.DailyReward = menu.dailyRewardPanel;

  // The badge on the menu's profile panel.
  if (GameObject* badge = menu.profilePanel.get()) {
    ui::Image& pic =
        ui::AddImage(*badge, "ProfilePicButton", {0, 250}, {300, 300}, Art("avatar_empty"));
    pic.preserveAspect = true;
    profile.ProfilePic = &pic;
    profile.Profile_btn = &pic.gameObject().AddComponent<ui::Button>();
    ui::Image& flag = ui::AddImage(*badge, "ProfileFlag", {150, 130}, {150, 100}, {});
    flag.acceptsTaps = false;
    flag.preserveAspect = true;
    profile.ProfileFlag = &flag;
    profile.Profile_Text =
        &AddLabel(*badge, "ProfileNameText", {0, 0}, {700, 110}, "", 72, look::kPink);
    profile.edit_btn = &AddArtButton(*badge, "EditButton", {0, -300}, {420, 140}, "button_wide",
                                     Say("profile.edit"), nullptr);
  }

  // The editor, over everything else of the menu.
  GameObject& editor = AddPopup(canvas, "ProfileEditor", "", {960, 1560});
  editor.AddComponent<game::NoBanner>();  // a child types here: no advert beside it
  profile.InFo_Panel = &editor;
  // The close handler goes through the controller instead of hiding the popup itself, so that the
  // controller knows the editor was closed.
  Ref<Infopanel> p(&profile);
  AddCloseButton(editor, [p] {
    if (p) p->PlayerProfile(false);
  });
  for (const game::Words& title :
       {Say("profile.ask_name"), Say("profile.pick_flag"), Say("profile.pick_picture")})
    profile.Panel_title.emplace_back(
        &AddLabel(editor, "PageTitle" + std::to_string(profile.Panel_title.size()), {0, 640},
                  {760, 110}, title, 64)
             .gameObject());
  // The three titles lie on the same spot, so they start hidden and one at a time is to be shown.
  for (auto& title : profile.Panel_title) title->SetActive(false);
  // Until a picture is chosen the preview shows an empty frame, so that the
  // chosen flag, pinned on the picture's corner, does not hang in the air.
  ui::AddImage(editor, "PreviewFrame", {0, 440}, {220, 220}, Art("avatar_empty")).acceptsTaps =
      false;
  // Starts without a picture and lies exactly over the frame, at the same place and size, so a
  // chosen picture covers it.
  ui::Image& previewPic = ui::AddImage(editor, "PreviewPic", {0, 440}, {220, 220}, {});
  previewPic.acceptsTaps = false;
  previewPic.preserveAspect = true;
  profile.PreviewPic = &previewPic;
  ui::Image& previewFlag = ui::AddImage(editor, "PreviewFlag", {120, 370}, {150, 100}, {});
  previewFlag.acceptsTaps = false;
  previewFlag.preserveAspect = true;
  profile.PreviewFlag = &previewFlag;

  // The three pages are stacked at the centre of this view and start hidden; each has the view's
  // size.
  GameObject& view = ui::AddRectObject(editor, "Pages", {0, -110}, kPageSize);
  auto& scroll = view.AddComponent<ui::ScrollView>();
  scroll.vertical = false;
  profile.scroll = &scroll;

  GameObject& namePage = AddPage(view, "NamePage");
  AddLabel(namePage, "NameLabel", {0, 270}, {700, 80}, Say("profile.name"), 48);
  profile.Name_Field =
      &AddTextField(namePage, "NameField", {0, 170}, {640, 120}, Say("profile.type_name"));
  ui::Text& needed = AddLabel(namePage, "NameNeededText", {0, 80}, {700, 56},
                              Say("profile.name_needed"), 36, look::kPink);
  // The reminder starts hidden, and the controller gets its object to switch it on when the name
  // is missing.
  needed.gameObject().SetActive(false);
  profile.Name_Needed = &needed.gameObject();
  AddLabel(namePage, "AgeLabel", {0, 20}, {700, 80}, Say("profile.age"), 48);
  profile.Age_Field =
      &AddTextField(namePage, "AgeField", {0, -80}, {640, 120}, Say("profile.type_age"));
  ui::Image& pointer = ui::AddImage(namePage, "Pointer", {370, 120}, {110, 110}, Art("pointer"));
  pointer.acceptsTaps = false;
  pointer.preserveAspect = true;
  profile.Panel_Indicate = &pointer.gameObject();

  GameObject& flagPage = AddPage(view, "FlagPage");
  // Four columns of 205 take 820 of the page's 880. The count comes from the controller's own
  // list, so there is exactly one button per flag.
  profile.Flags_Btn = AddChoices(flagPage, "Flag", profile.Flags.size(), 4, {205, 150}, {180, 120});
  GameObject& picPage = AddPage(view, "PicPage");
  profile.Pics_Btn = AddChoices(picPage, "Pic", profile.Pics.size(), 4, {205, 230}, {190, 190});
  // Name, flag, picture: the same order as Panel_title above. Change both together.
  profile.panel = {&namePage, &flagPage, &picPage};

  profile.Save =
      &AddArtButton(editor, "ProfileSaveButton", {0, -630}, {420, 140}, "button_wide_green",
                    Say("profile.next"), nullptr, engine::Color::White());
}

}  // namespace scenes
