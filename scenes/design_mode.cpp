#include "scenes/design_mode.h"

#include "engine/core/engine.h"
#include "engine/ui/builders.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/input_field.h"
#include "engine/ui/kept_drawing.h"
#include "engine/ui/rect.h"
#include "engine/ui/recycled_grid.h"
#include "engine/ui/scroll_view.h"
#include "game/archives/archive_panels.h"
#include "game/archives/archives_clone.h"
#include "game/archives/archives_dressing.h"
#include "game/content/content.h"
#include "game/media/album_images.h"
#include "game/media/permissions.h"
#include "game/media/take_screenshot.h"
#include "scenes/doll.h"
#include "scenes/kit.h"
#include "scenes/parts/scene_parts.h"
#include "scenes/parts/studio_panel.h"
#include "scenes/parts/text_field.h"
#include "services/gallery_picker.h"

namespace scenes {

using engine::GameObject;
using engine::Ref;
using engine::Vec2;
using game::ArchivePanels;
using game::ArchivesClone;
using game::ButtonScript;
namespace ui = engine::ui;

namespace {

constexpr const char* kAlbumName = "DressUp";
constexpr const char* kPicturePrefix = "Doll_";
constexpr Vec2 kEntrySize{264, 440};
// The picture window of the entry's frame art (300 x 420, drawn at the entry's
// size): 335 units tall, its centre 27 above the entry's. The saved doll's
// screen fits inside it, and the name sits on the frame under it.
constexpr float kEntryWindowHeight = 335;
constexpr float kEntryWindowY = 27;
constexpr float kEntryPreviewWidth = (kEntryWindowHeight - 8) * kCanvasSize.x / kCanvasSize.y;
constexpr float kEntryNameY = (kEntryWindowY - kEntryWindowHeight / 2 - kEntrySize.y / 2) / 2;
constexpr Vec2 kScreen = kCanvasSize;
constexpr float kPanelHideSeconds =
    0.4f;  // the picture panel stays out of the picture until the flash is over

// A doll that draws saved characters: a miniature of the gameplay screen's
// background, tint and doll, `width` wide. An archive entry's or the entry
// popup's preview.
game::ArchivesDressing& AddSavedDoll(GameObject& parent, float width, float y) {
  const game::Catalogue& c = game::Content::Get().catalogue();
  auto& drawing = parent.AddComponent<game::ArchivesDressing>();
  scenes::FillItemSprites(c, drawing);
  GameObject& backdrop = ui::AddRectObject(parent, "Backdrop", {0, y}, {kScreen.x, kScreen.y});
  const float k = width / kScreen.x;
  backdrop.localScale = {k, k, 1};
  ui::Image& bg = ui::AddImage(backdrop, "bg", {0, 0}, kScreen, {});
  bg.acceptsTaps = false;
  if (!drawing.bgSprites.empty()) bg.sprite = drawing.bgSprites[0];
  ui::Image& tint = ui::AddBox(backdrop, "ColorImage", {0, 0}, kScreen, look::kClear);
  tint.acceptsTaps = false;
  drawing.bgColor = &tint;
  BuiltDoll doll =
      BuildDoll(backdrop, "Character", c, game::kPlayerDressingAt, game::kDollScale, true);
  static_cast<game::DollSlots&>(drawing) = doll.slots;
  drawing.bg = &bg;  // the background is the screen's, not the doll's
  drawing.bodyParts = doll.bodyParts;
  drawing.character = doll.root;
  return drawing;
}

// A question before what cannot be undone: the saved look it is about, the
// question, the button that does it and a green one that keeps the look as
// it is (the close button keeps it too). Returns the popup (hidden).
struct ConfirmPopup {
  GameObject* popup = nullptr;
  game::ArchivesDressing* preview = nullptr;
};
ConfirmPopup AddConfirmPopup(GameObject& canvas, const std::string& name,
                             const game::Words& question, const std::string& confirmArt,
                             const game::Words& confirmWords, std::function<void()> confirm) {
  GameObject& popup = AddPopup(canvas, name, "", {820, 1100});
  GameObject& look = ui::AddRectObject(popup, "Preview", {0, 170}, {320, 569});
  game::ArchivesDressing& preview = AddSavedDoll(look, 320, 0);
  preview.isPopup = true;
  AddLabel(popup, "QuestionText", {0, -220}, {720, 100}, question, 60);
  Ref<GameObject> p(&popup);
  auto keep = [p] {
    if (p) p->SetActive(false);
  };
  AddArtButton(popup, "ConfirmButton", {-190, -400}, {340, 150}, confirmArt, confirmWords,
               std::move(confirm), engine::Color::White());
  AddArtButton(popup, "KeepButton", {190, -400}, {340, 150}, "button_wide_green",
               Say("design.keep_it"), keep, engine::Color::White());
  AddCloseButton(popup, keep);
  return {&popup, &preview};
}

// The picture panel: keep the look, photograph it, see the album, go back.
void BuildPicturePanel(GameObject& canvas, ButtonScript& screen, ArchivePanels& archive,
                       Ref<ArchivesClone> list, Ref<GameObject> album,
                       Ref<game::PhotoStudio> studio) {
  Ref<ButtonScript> s(&screen);
  Ref<ArchivePanels> a(&archive);
  // Between the doll's feet and the small banner at the bottom edge.
  GameObject& panel =
      AddPopup(canvas, "PicturePanel", Say("design.keep"), {980, 520}, "panel", {0, -610});
  panel.Find("Shade")->GetComponent<ui::Image>()->color.a = 0;  // the doll stays in view
  panel.AddComponent<game::Permissions>();                      // asked for when the panel opens
  AddPicture(panel, "Picture", {-380, 150}, 100, "glyph_camera");
  Ref<GameObject> p(&panel);
  AddArtButton(
      panel, "StudioButton", {0, -140}, {520, 150}, "button_wide_green", Say("design.studio"),
      [studio] {
        if (studio) studio->Open();
      },
      look::kPurple);
  AddArtButton(panel, "SaveToArchiveButton", {-316, 10}, {310, 150}, "button_wide",
               Say("design.save"), [a] {
                 if (a) a->SaveArchives();
               });
  AddArtButton(
      panel, "TakePictureButton", {0, 10}, {310, 150}, "button_wide", Say("common.photo"),
      [s, p, list] {
        // The panel steps out of the picture and comes back after the flash.
        if (!s || !p || !list) return;
        p->SetActive(false);
        list->lastScene();
        s->Invoke(
            [p] {
              if (p) p->SetActive(true);
            },
            kPanelHideSeconds);
      },
      look::kPurple);
  AddArtButton(
      panel, "AlbumButton", {316, 10}, {310, 150}, "button_wide_blue", Say("common.album"),
      [album] {
        if (album) album->SetActive(true);
      },
      look::kPurple);
  AddCloseButton(panel, [s] {
    if (s) s->offPictureTakingPanel();
  });
  screen.pictureTakingPanel = &panel;
  ConfirmPopup replace = AddConfirmPopup(canvas, "ReplaceConfirmPopup", Say("design.replace_ask"),
                                         "button_wide", Say("design.replace"), [a] {
                                           if (a) a->ConfirmReplace();
                                         });
  archive.replaceConfirmPopUp = replace.popup;
  archive.replacePreview = replace.preview;
}

// The entry template: a button showing a small saved doll and its name.
GameObject& BuildEntryTemplate(GameObject& parent) {
  ui::Button& button = ui::AddButton(parent, "ArchiveEntryTemplate", {0, 0}, kEntrySize,
                                     look::kPanel, "", Art("archive_frame"));
  GameObject& entry = button.gameObject();
  // A still entry of many parts (its frame, room, doll and name): drawn once,
  // then copied while the list stands still.
  entry.AddComponent<ui::KeptDrawing>();
  game::ArchivesDressing& drawing = AddSavedDoll(entry, kEntryPreviewWidth, kEntryWindowY);
  ui::Text& name = AddLabel(entry, "Name", {0, kEntryNameY}, {kEntrySize.x - 16, 40},
                            Say("design.look").With("number", 1), 30);
  drawing.nameOfArchive = &name;
  auto& info = entry.AddComponent<game::ArchiveInfo>();
  info.itemBtn = &button;
  info.archiveName = &name;
  entry.localScale = {0.5f, 0.5f, 1};  // entries grow in when they are added
  entry.SetActive(false);
  return entry;
}

// The popup of one saved character: a larger preview, its name, and what can
// be done with it.
void BuildEntryPopup(GameObject& canvas, ButtonScript& screen, ArchivePanels& archive,
                     ArchivesClone& list) {
  Ref<ArchivePanels> a(&archive);
  Ref<ArchivesClone> l(&list);
  GameObject& popup = AddPopup(canvas, "EditPopup", "", {820, 1400});
  GameObject& preview = ui::AddRectObject(popup, "Preview", {0, 190}, {432, 768});
  list.popPrefab = &AddSavedDoll(preview, 432, 0);
  list.popPrefab->isPopup = true;
  list.popPrefab->nameOfArchive = &AddLabel(popup, "PreviewName", {0, 620}, {640, 90}, "", 56);
  // Said on the preview's floor, clear of the doll, once its photograph is kept.
  GameObject& photoSaved =
      AddFrame(popup, "PhotoSavedNotice", {0, -90}, {560, 176}, "notice").gameObject();
  photoSaved.GetComponent<ui::Image>()->acceptsTaps = false;
  AddPicture(photoSaved, "Picture", {-170, 0}, 110, "glyph_camera");
  AddLabel(photoSaved, "Text", {60, 0}, {320, 110}, Say("design.photo_saved"), 60);
  photoSaved.SetActive(false);
  ui::InputField& field =
      AddTextField(popup, "RenameField", {0, -290}, {660, 120}, Say("design.type_name"));
  list.nameInputfield = &field;
  list.editNameTxt = field.textComponent;
  AddArtButton(popup, "RenameButton", {-195, -440}, {360, 130}, "button_wide", Say("design.rename"),
               [l] {
                 if (l) l->nameEdit();
               });
  AddArtButton(popup, "EditButton", {195, -440}, {360, 130}, "button_wide", Say("design.dress"),
               [a] {
                 if (a) a->ArchivesPanel(1);
               });
  // Deleting cannot be undone: the red button asks first.
  ConfirmPopup remove = AddConfirmPopup(canvas, "DeleteConfirmPopup", Say("design.delete_ask"),
                                        "button_wide_red", Say("design.delete"), nullptr);
  Ref<GameObject> ask(remove.popup);
  Ref<game::ArchivesDressing> askPreview(remove.preview);
  remove.popup->Find("ConfirmButton")->GetComponent<ui::Button>()->AddListener([l, ask] {
    if (ask) ask->SetActive(false);
    if (l) l->archiveDelete();
  });
  AddArtButton(
      popup, "DeleteButton", {-195, -590}, {360, 130}, "button_wide_red", Say("design.delete"),
      [l, ask, askPreview] {
        game::GameManager* context = l ? l->manager.get() : nullptr;
        if (!context || !ask) return;
        if (askPreview) askPreview->SetDressing(context->deleteIndex);
        ask->SetActive(true);
      },
      engine::Color::White());
  AddArtButton(
      popup, "PhotoButton", {195, -590}, {360, 130}, "button_wide_blue", Say("common.photo"),
      [l, shot = Ref<GameObject>(&preview), saved = Ref<GameObject>(&photoSaved)] {
        if (l) l->PhotographLook(shot, saved);
      },
      look::kPurple);
  Ref<GameObject> p(&popup);
  AddCloseButton(popup, [p] {
    if (p) p->SetActive(false);
  });
  screen.editPopup = &popup;
}

void BuildArchivePanel(GameObject& canvas, ButtonScript& screen, ArchivePanels& archive,
                       ArchivesClone& list, Ref<GameObject> album) {
  Ref<ArchivePanels> a(&archive);
  GameObject& panel = AddPopup(canvas, "ArchivePanel", Say("archive.title"), {980, 1640});
  screen.archivesPanel = &panel;
  ui::Image& view = ui::AddBox(panel, "ArchiveScroller", {0, 20}, {900, 1280}, look::kListBack);
  auto& scroll = view.gameObject().AddComponent<ui::ScrollView>();
  GameObject& entries = ui::AddRectObject(view.gameObject(), "Entries", {0, 0}, {900, 1280});
  // Only the entries in view are built (the archive list fills them).
  auto& grid = entries.AddComponent<ui::RecycledGrid>();
  grid.cellSize = kEntrySize;
  grid.spacing = 24;
  grid.columns = 3;
  grid.minimumSize = {900, 1280};
  scroll.content = &entries;
  list.archiveScroller = &view.gameObject();
  screen.archivesParent = &entries;
  screen.cloneBtn = &BuildEntryTemplate(panel);

  GameObject& none = ui::AddRectObject(panel, "AvatarNoExistPopup", {0, 80}, {760, 300});
  AddPicture(none, "Picture", {0, 200}, 140, "glyph_design");
  AddLabel(none, "Text", {0, 40}, {760, 120}, Say("archive.none"), 60);
  AddLabel(none, "Hint", {0, -60}, {760, 100}, Say("archive.hint"), 38, look::kInk, false);
  screen.avatarNoExistPopup = &none;

  AddArtButton(panel, "NewLookButton", {-320, -720}, {320, 130}, "button_wide", Say("archive.new"),
               [a] {
                 if (a) a->ArchivePanelOff("GamePlay");
               });
  AddArtButton(
      panel, "AlbumButton", {0, -720}, {310, 130}, "button_wide_blue", Say("common.album"),
      [album] {
        if (album) album->SetActive(true);
      },
      look::kPurple);
  AddArtButton(
      panel, "MenuButton", {320, -720}, {310, 130}, "button_wide_blue", Say("archive.menu"),
      [a] {
        if (a) a->ArchivePanelOff("MainMenu");
      },
      look::kPurple);
  AddCloseButton(panel, [a] {
    if (a) a->closeArchivesPanel();
  });
}

// The album: one picture at a time with next and previous, a strip of
// thumbnails, and picking a picture from the gallery.
GameObject& BuildAlbum(GameObject& canvas, game::TakeScreenshot& camera) {
  GameObject& panel = AddPopup(canvas, "AlbumPanel", Say("album.title"), {1000, 1800});
  Ref<GameObject> p(&panel);
  AddCloseButton(panel, [p] {
    if (p) p->SetActive(false);
  });

  // Between the previous and next arrows, on two lines.
  GameObject& notice = ui::AddRectObject(panel, "EmptyAlbumText", {0, 250}, {640, 200});
  AddPicture(notice, "Picture", {0, 190}, 140, "glyph_album");
  AddLabel(notice, "Text", {0, 0}, {640, 200}, Say("album.empty"), 54).wrap = true;
  notice.SetActive(false);

  GameObject& big = ui::AddRectObject(panel, "AlbumView", {0, 230}, {560, 996});
  ui::Image& picture = ui::AddImage(big, "AlbumPicture", {0, 0}, {560, 996}, {});
  picture.preserveAspect = true;
  picture.acceptsTaps = false;
  auto& oneByOne = big.AddComponent<game::AlbumImages>();
  oneByOne.isOneByOne = true;
  oneByOne.ScreenImg = &picture;
  oneByOne.emptyNotice = &notice;
  Ref<game::AlbumImages> one(&oneByOne);
  oneByOne.pagers.emplace_back(&AddArtButton(
      panel, "PreviousButton", {-420, 230}, {130, 130}, "icon_back", "",
      [one] {
        if (one) one->previous();
      },
      look::kPurple));
  ui::Button& next = AddArtButton(
      panel, "NextButton", {420, 230}, {130, 130}, "icon_back", "",
      [one] {
        if (one) one->Next();
      },
      look::kPurple);
  next.gameObject().localScale = {-1, 1, 1};  // the back arrow, turned round
  oneByOne.pagers.emplace_back(&next);

  ui::Image& strip = ui::AddBox(panel, "AlbumThumbnails", {0, -480}, {920, 300}, look::kListBack);
  auto& scroll = strip.gameObject().AddComponent<ui::ScrollView>();
  scroll.horizontal = true;
  scroll.vertical = false;
  GameObject& thumbs = ui::AddRectObject(strip.gameObject(), "Thumbnails", {0, 0}, {920, 300});
  auto& grid = thumbs.AddComponent<ui::GridLayout>();
  grid.cellSize = {150, 267};
  grid.spacing = 16;
  grid.minimumSize = {920, 300};
  scroll.content = &thumbs;
  ui::Button& thumbTemplate =
      ui::AddButton(panel, "ThumbnailTemplate", {0, 0}, {150, 267}, engine::Color::White());
  thumbTemplate.gameObject().GetComponent<ui::Image>()->preserveAspect = true;
  thumbTemplate.gameObject().SetActive(false);
  auto& all = strip.gameObject().AddComponent<game::AlbumImages>();
  all.ImgCreatePrefeb = &thumbTemplate.gameObject();
  all.Parent = &thumbs;
  all.viewport = &strip.gameObject();
  all.emptyNotice = &notice;
  all.oneByOneView = &oneByOne;

  Ref<game::TakeScreenshot> c(&camera);
  AddArtButton(
      panel, "PickPictureButton", {0, -760}, {520, 170}, "button_wide", Say("album.pick"), [c] {
        // The gallery's picker speaks the game's language.
        services::SetGalleryPickerTexts(
            {Say("album.pick").Text(), Say("picker.empty").Text(), Say("picker.cancel").Text()});
        if (c) c->GetFromGaller();
      });
  return panel;
}

}  // namespace

game::PhotoStudio& BuildDesignPanels(GameObject& canvas, GameObject& controllers,
                                     ButtonScript& screen, ArchivePanels& archive) {
  auto& list = controllers.AddChild("ArchivesClone").AddComponent<ArchivesClone>();
  game::GameManager* manager = PersistentGameManager();
  list.screen = &screen;
  list.manager = manager;
  archive.screen = &screen;
  archive.list = &list;
  archive.manager = manager;
  auto& camera = controllers.AddChild("TakeScreenshot").AddComponent<game::TakeScreenshot>();
  camera.GameName = kAlbumName;
  camera.ScreenShotName = kPicturePrefix;

  GameObject& album = BuildAlbum(canvas, camera);
  BuildArchivePanel(canvas, screen, archive, list, &album);
  BuildEntryPopup(canvas, screen, archive, list);
  game::PhotoStudio& studio = BuildStudio(canvas, controllers, camera);
  BuildPicturePanel(canvas, screen, archive, &list, &album, &studio);
  studio.panel->parent()->SetAsLastSibling();  // the studio covers the screen and its panels
  // The album and the picked picture come over the panels that open them.
  album.SetAsLastSibling();
  // A picked picture stays until the player closes it.
  GameObject& view = AddPopup(canvas, "PickedPicture", "", {1000, 1500});
  ui::Image& picked = ui::AddImage(view, "Picture", {0, -20}, {900, 1400}, {});
  picked.preserveAspect = true;
  picked.acceptsTaps = false;
  Ref<GameObject> v(&view);
  AddCloseButton(view, [v] {
    if (v) v->SetActive(false);
  });
  camera.ScreenImg = &picked;
  camera.pickedView = &view;
  ui::Image& flash = ui::AddBox(canvas, "Flash", {0, 0}, kCanvasSize, engine::Color::White());
  flash.acceptsTaps = false;
  flash.gameObject().SetActive(false);
  camera.blink = &flash.gameObject();

  GameObject& notSaved =
      AddPopup(canvas, "PictureNotSavedPopup", Say("picture.not_saved"), {820, 520});
  AddPicture(notSaved, "Picture", {0, 40}, 130, "glyph_camera");
  ui::Text& ask =
      AddLabel(notSaved, "Text", {0, -130}, {680, 150}, Say("picture.ask"), 44, look::kInk, false);
  ask.wrap = true;
  camera.askText = &ask.gameObject();
  ui::Text& noRoom = AddLabel(notSaved, "NoRoomText", {0, -130}, {680, 150}, Say("picture.no_room"),
                              44, look::kInk, false);
  noRoom.wrap = true;
  noRoom.gameObject().SetActive(false);
  camera.noRoomText = &noRoom.gameObject();
  Ref<GameObject> n(&notSaved);
  AddCloseButton(notSaved, [n] {
    if (n) n->SetActive(false);
  });
  camera.notSavedNotice = &notSaved;
  return studio;
}

}  // namespace scenes
