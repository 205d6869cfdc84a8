/*
 * Builds the photo studio's whole object tree, hidden, and hands the controller the pointers,
 * pictures and functions it works with. The photo and the controls are separate branches of one
 * panel, so either can be switched off without the other. Buttons hold a handle to the controller
 * and pass it an index or a step; they do not touch the photo themselves. The controller's lists
 * are filled in the order of the buttons, so a button's number is also the index of its picture.
 * The builders append to those lists without clearing them, so they must run once for each
 * controller.
 */
#include "scenes/parts/studio_panel.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/builders.h"
#include "game/archives/outfit.h"
#include "game/content/content.h"
#include "game/state/screen_numbers.h"
#include "game/state/tarvin_save_load.h"
#include "scenes/doll.h"
#include "scenes/kit.h"
#include "scenes/parts/doll_life.h"
#include "scenes/parts/item_bar.h"

namespace scenes {

using engine::GameObject;
using engine::Ref;
using engine::Vec2;
using game::PhotoStudio;
namespace ui = engine::ui;

namespace {

// The doll stands where the gameplay screen has her, between the buttons at
// the top and the shelf at the foot.
constexpr Vec2 kStudioDollAt{0, 20};
constexpr float kEdgeX = 465;  // the columns of buttons at the sides
constexpr float kTopRowY = 850;
constexpr float kRoundButton = 130;  // every round button of the studio
// Nine tools with this step start at 680, so the last is centred at 680 - 8 * 135 = -400 and ends
// at -465, above the shelf's top edge at -540. A tenth would run into the shelf.
constexpr float kToolStep = 135;     // the sticker tools' column, top to bottom
// Six faces start at -330 and step by 130, so the last is centred at 320 and ends at 380, ten
// units short of the photo button's left edge at 390. The gap to the close button on the left is
// ten units as well.
constexpr float kFaceButton = 120, kFaceStep = 130, kFirstFaceX = -330;
constexpr float kShelfY = -750, kShelfHeight = 420;
// The frames' strips (tools/art/studio.py draws them to these sizes).
constexpr float kFrameTop = 140, kFrameBottom = 280, kFrameSide = 140;
// The shelf covers -960 to -540. The tabs take -680 to -550 of it and the rows -910 to -710, which
// leaves 30 units between them.
constexpr float kTabY = -615;
constexpr float kShelfRowY = -810, kShelfRowHeight = 200, kCell = 170, kGap = 16;

// The whole of frame k, for its button.
std::string FrameArt(int k) {
  // k counts from 0 and is written with two digits, so 3 gives "frame_03". The shelf's own numbers
  // are one higher, because its 0 means no frame.
  char art[32];
  std::snprintf(art, sizeof art, "frame_%02d", k);
  return art;
}

// Button actions outlive the builders, so they capture this handle by value and test it before
// they call the controller.
Ref<PhotoStudio> StudioOf(PhotoStudio& studio) {
  return Ref<PhotoStudio>(&studio);
}

ui::Button& AddRoundButton(GameObject& parent, const std::string& name, Vec2 at,
                           const std::string& art, std::function<void()> action) {
  return AddArtButton(parent, name, at, {kRoundButton, kRoundButton}, art, "", std::move(action),
                      look::kPurple);
}

// A choice on the shelf: the item frame with its picture and the check mark
// of the chosen one.
GameObject& AddChoice(GameObject& row, const std::string& name, int i, const ui::Sprite& picture,
                      std::function<void()> action) {
  ui::Button& button = AddArtButton(row, name, {RowCellX(row, i, kCell, kGap), 0}, {kCell, kCell},
                                    "item_button", "", std::move(action));
  ui::Image& icon =
      ui::AddImage(button.gameObject(), "Icon", {0, 0}, {kCell - 34, kCell - 34}, picture);
  // The picture and the mark lie on top of the button and would otherwise take the tap meant for
  // it.
  icon.acceptsTaps = false;
  icon.preserveAspect = true;
  ui::Image& mark =
      ui::AddImage(button.gameObject(), "Selected", {56, 56}, {52, 52}, Art("badge_selected"));
  mark.acceptsTaps = false;
  mark.gameObject().SetActive(false);
  return button.gameObject();
}

// The photo: the backdrop (it takes the taps, so that none reach the
// gameplay screen under the studio), the doll's stand, the frame and the
// stickers, all over the whole canvas.
void BuildPhoto(GameObject& panel, PhotoStudio& studio) {
  GameObject& photo = ui::AddRectObject(panel, "Photo", {0, 0}, kCanvasSize);
  ui::Image& backdrop = ui::AddImage(photo, "Backdrop", {0, 0}, kCanvasSize, {});
  backdrop.placeholder = look::kBackground;
  studio.backdrop = &backdrop;
  studio.dollStand = &ui::AddRectObject(photo, "DollStand", {0, 0}, kCanvasSize);
  GameObject& frame = ui::AddRectObject(photo, "Frame", {0, 0}, kCanvasSize);
  const Vec2 half = kCanvasSize * 0.5f;
  // The side strips fill the height left between top and bottom, which is the canvas less 420. The
  // bottom strip is 140 deeper than the top one, so their centre is (280 - 140) / 2 = 70 above the
  // middle.
  const float side = (kCanvasSize.y - kFrameTop - kFrameBottom);
  const struct {
    const char* name;
    Vec2 at, size;
  } strips[] = {
      {"Top", {0, half.y - kFrameTop / 2}, {kCanvasSize.x, kFrameTop}},
      {"Bottom", {0, kFrameBottom / 2 - half.y}, {kCanvasSize.x, kFrameBottom}},
      {"Left", {kFrameSide / 2 - half.x, (kFrameBottom - kFrameTop) / 2}, {kFrameSide, side}},
      {"Right", {half.x - kFrameSide / 2, (kFrameBottom - kFrameTop) / 2}, {kFrameSide, side}}};
  // The strips stand in the order top, bottom, left, right, and BuildShelf loads each frame's
  // pictures in that same order. The loop follows the controller's array, so the table needs an
  // entry for every place in it.
  for (size_t k = 0; k < studio.frameStrips.size(); ++k) {
    ui::Image& strip = ui::AddImage(frame, strips[k].name, strips[k].at, strips[k].size, {});
    strip.acceptsTaps = false;
    studio.frameStrips[k] = &strip;
  }
  frame.SetActive(false);
  studio.frame = &frame;
  studio.stickerLayer = &ui::AddRectObject(photo, "Stickers", {0, 0}, kCanvasSize);
}

// The sticker tools, shown while a sticker is chosen: bigger, smaller, turn,
// the four moves (for the keyboard and the gamepad: a finger drags), the
// next sticker, and off.
void BuildStickerTools(GameObject& controls, PhotoStudio& studio) {
  GameObject& tools = ui::AddRectObject(controls, "StickerTools", {0, 0}, kCanvasSize);
  Ref<PhotoStudio> s = StudioOf(studio);
  const float n = PhotoStudio::kNudge;
  const struct {
    const char* name;
    const char* art;
    std::function<void()> action;
  } buttons[] = {
      {"BiggerButton", "icon_bigger",
       [s] {
         if (s) s->Grow(1);
       }},
      {"SmallerButton", "icon_smaller",
       [s] {
         if (s) s->Grow(-1);
       }},
      {"TurnButton", "icon_turn",
       [s] {
         if (s) s->Turn();
       }},
      {"StickerUpButton", "icon_arrow_up",
       [s, n] {
         if (s) s->Nudge({0, n});
       }},
      {"StickerDownButton", "icon_arrow_down",
       [s, n] {
         if (s) s->Nudge({0, -n});
       }},
      {"StickerLeftButton", "icon_arrow_left",
       [s, n] {
         if (s) s->Nudge({-n, 0});
       }},
      {"StickerRightButton", "icon_arrow_right",
       [s, n] {
         if (s) s->Nudge({n, 0});
       }},
      {"NextStickerButton", "icon_next",
       [s] {
         if (s) s->ChooseNext();
       }},
      {"RemoveStickerButton", "icon_delete",
       [s] {
         if (s) s->RemoveChosen();
       }},
  };
  float y = 680;
  // The place in the table is the place in the column, from the top. The table is a local, so each
  // action is copied out of it into its button.
  for (const auto& b : buttons) {
    AddRoundButton(tools, b.name, {-kEdgeX, y}, b.art, b.action);
    y -= kToolStep;
  }
  tools.SetActive(false);
  studio.stickerTools = &tools;
}

// The shelf at the foot: three tabs, each with its row of choices.
void BuildShelf(GameObject& controls, PhotoStudio& studio, const game::Catalogue& c) {
  Ref<PhotoStudio> s = StudioOf(studio);
  ui::Image& shelf =
      ui::AddImage(controls, "Shelf", {0, kShelfY}, {kCanvasSize.x, kShelfHeight}, {});
  shelf.colorBox = true;
  shelf.color = look::kPanel;
  studio.shelf = &shelf.gameObject();

  const auto& rooms = c.Items(game::DressUpSelectedItem::bg);
  // These counts must match the numbered art: 5 backdrops are read as backdrop_00 to backdrop_04,
  // and 27 stickers as sticker_00 to sticker_26.
  const int studioBackdrops = 5, frames = 7, stickers = 27;
  // Rooms come first, then the studio's own backdrops, and ChooseBackdrop gets an index into this
  // joint list. With 10 rooms, 9 is the last room and 10 is backdrop_00.
  for (const auto& room : rooms) studio.backdrops.push_back(room.picture);
  for (int k = 0; k < studioBackdrops; ++k) {
    char art[32];
    std::snprintf(art, sizeof art, "backdrop_%02d", k);
    studio.backdrops.push_back(Art(art));
  }
  // This empty entry shifts the frames by one: entry 3 holds the strips of frame_02, and the frame
  // row gives button 3 the picture FrameArt(2) to keep in step.
  studio.frames.emplace_back();  // no frame
  for (int k = 0; k < frames; ++k) {
    char art[32];
    auto& strips = studio.frames.emplace_back();
    const char* names[] = {"top", "bottom", "left", "right"};
    for (size_t part = 0; part < strips.size(); ++part) {
      std::snprintf(art, sizeof art, "frame_%02d_%s", k, names[part]);
      strips[part] = Art(art);
    }
  }
  for (int k = 0; k < stickers; ++k) {
    char art[32];
    std::snprintf(art, sizeof art, "sticker_%02d", k);
    studio.stickers.push_back(Art(art));
  }
  studio.ringArt = Art("sticker_ring");

  const int backdropCount = static_cast<int>(studio.backdrops.size());
  GameObject& backdropRow = AddScrollRow(controls, "BackdropRow", kShelfRowY, kShelfRowHeight,
                                         backdropCount, kCell, kGap);
  for (int i = 0; i < backdropCount; ++i) {
    // A room shows its button picture; a studio backdrop, itself.
    const ui::Sprite& picture = i < static_cast<int>(rooms.size())
                                    ? rooms[static_cast<size_t>(i)].icon
                                    : studio.backdrops[static_cast<size_t>(i)];
    studio.backdropButtons.emplace_back(
        &AddChoice(backdropRow, "BackdropButton" + std::to_string(i), i, picture, [s, i] {
          if (s) s->ChooseBackdrop(i);
        }));
  }
  GameObject& stickerRow =
      AddScrollRow(controls, "StickerRow", kShelfRowY, kShelfRowHeight, stickers, kCell, kGap);
  // Unlike the buttons of the other two rows, these are not stored with the controller, so it has
  // no list through which to mark one as chosen.
  for (int i = 0; i < stickers; ++i)
    AddChoice(stickerRow, "StickerButton" + std::to_string(i), i,
              studio.stickers[static_cast<size_t>(i)], [s, i] {
                if (s) s->AddSticker(i);
              });
  GameObject& frameRow =
      AddScrollRow(controls, "FrameRow", kShelfRowY, kShelfRowHeight, frames + 1, kCell, kGap);
  for (int i = 0; i <= frames; ++i)
    studio.frameButtons.emplace_back(
        &AddChoice(frameRow, "FrameButton" + std::to_string(i), i,
                   i == 0 ? Art("glyph_noframe") : Art(FrameArt(i - 1)), [s, i] {
                     if (s) s->ChooseFrame(i);
                   }));

  // The tabs: each shows its row and hides the others'.
  std::vector<Ref<GameObject>> rows = {stickerRow.parent(), backdropRow.parent(),
                                       frameRow.parent()};
  const struct {
    const char* name;
    const char* art;
    float x;
  } tabs[] = {{"StickerTab", "icon_stickers", -260},
              {"BackdropTab", "icon_backdrops", 0},
              {"FrameTab", "icon_frames", 260}};
  // Shared because each action is made before its own button exists. All three actions hold the
  // same list, which is complete once the loop ends, so a tap on one tab sees all the buttons.
  auto tabButtons = std::make_shared<std::vector<Ref<GameObject>>>();
  for (size_t t = 0; t < rows.size(); ++t) {
    ui::Button& tab = AddRoundButton(controls, tabs[t].name, {tabs[t].x, kTabY}, tabs[t].art,
                                     [rows, t, tabButtons] {
                                       for (size_t k = 0; k < rows.size(); ++k)
                                         if (GameObject* row = rows[k].get())
                                           row->SetActive(k == t);
                                       game::MarkChosen(*tabButtons, static_cast<int>(t));
                                     });
    ui::Image& mark =
        ui::AddImage(tab.gameObject(), "Selected", {46, 46}, {48, 48}, Art("badge_selected"));
    mark.acceptsTaps = false;
    mark.gameObject().SetActive(t == 0);
    tabButtons->emplace_back(&tab.gameObject());
    if (t > 0)
      if (GameObject* row = rows[t].get()) row->SetActive(false);
  }

  GameObject& full =
      AddFrame(controls, "StickersFullNotice", {0, -420}, {700, 200}, "notice").gameObject();
  // Taps pass through the notice's own image, so it does not block what lies beneath while it is
  // shown.
  full.GetComponent<ui::Image>()->acceptsTaps = false;
  AddPicture(full, "Picture", {-250, 0}, 110, "glyph_stickers");
  AddLabel(full, "Text", {60, 0}, {460, 150}, Say("studio.full"), 44).wrap = true;
  full.SetActive(false);
  studio.fullNotice = &full;
}

}  // namespace

PhotoStudio& BuildStudio(GameObject& canvas, GameObject& controllers,
                         game::TakeScreenshot& camera) {
  const game::Catalogue& c = game::Content::Get().catalogue();
  // The controller sits on `controllers` and not on the panel, so hiding the panel does not switch
  // it off.
  auto& studio = controllers.AddChild("PhotoStudio").AddComponent<PhotoStudio>();
  studio.camera = &camera;
  // One level down from the canvas's panels: the loading screen leaves its
  // pictures for the studio to make once the screen is open.
  GameObject& place = ui::AddRectObject(canvas, "Studio", {0, 0}, kCanvasSize);
  GameObject& panel = ui::AddRectObject(place, "StudioPanel", {0, 0}, kCanvasSize);
  studio.panel = &panel;
  BuildPhoto(panel, studio);

  // At least one pose, so that a catalogue without poses still gives one doll and one button;
  // buildDoll then passes no pose and the button's icon is empty.
  studio.poseCount = std::max<size_t>(1, c.poses.size());
  // c is a reference to the catalogue in Content, so the capture still names that catalogue after
  // this function returns. The doll comes back hidden, and showing it is left to the caller.
  studio.buildDoll = [&c](GameObject& parent, size_t pose,
                          const game::CharacterElements& look) -> GameObject* {
    const game::DollPose* posed = pose < c.poses.size() ? &c.poses[pose] : nullptr;
    BuiltDoll doll = BuildDoll(parent, "StudioDoll" + std::to_string(pose), c, kStudioDollAt,
                               game::kDollScale, true, posed);
    game::ItemSprites sprites;
    FillItemSprites(c, sprites, pose);
    // The outfit is drawn from a copy, so the caller's look stays as it was whatever DrawOutfit
    // does to the record.
    game::CharacterElements record = look;
    game::DrawOutfit(record, doll.slots, sprites, doll.bodyParts, game::OutfitVariant::Creation);
    // Negating the scale mirrors her and keeps her size: 0.9 becomes -0.9, where a plain -1 would
    // lose the scale.
    if (look.isCharacterFlip) doll.root->localScale.x = -doll.root->localScale.x;
    AddDollLife(doll, c);
    doll.root->SetActive(false);
    return doll.root;
  };
  // Read afresh at each call and returned as a copy. Without a save object or a loaded character
  // it gives a default CharacterElements, so the caller needs no null check.
  studio.look = [] {
    game::Tarvin_SaveLoad* save = game::Tarvin_SaveLoad::Instance.get();
    return save && save->char_loaded ? *save->char_loaded : game::CharacterElements{};
  };

  GameObject& controls = ui::AddRectObject(panel, "Controls", {0, 0}, kCanvasSize);
  studio.controls = &controls;
  Ref<PhotoStudio> s = StudioOf(studio);
  AddRoundButton(controls, "CloseButton", {-kEdgeX, kTopRowY}, "icon_close", [s] {
    if (s) s->Close();
  }).back = true;
  AddArtButton(
      controls, "StudioPhotoButton", {kEdgeX, kTopRowY}, {150, 150}, "icon_camera", "",
      [s] {
        if (s) s->TakePhoto();
      },
      look::kPurple);
  // Pose 0 sits at 660 and each next one 150 lower, at 510, then 360, which leaves 20 between
  // buttons 130 high. The place in poseButtons is the number handed to ChoosePose.
  for (size_t p = 0; p < studio.poseCount; ++p) {
    const int pose = static_cast<int>(p);
    ui::Button& button = AddArtButton(
        controls, "PoseButton" + std::to_string(p), {kEdgeX, 660 - 150.0f * pose},
        {kRoundButton, kRoundButton}, "item_button", "",
        [s, pose] {
          if (s) s->ChoosePose(pose);
        },
        look::kPanel);
    ui::Image& icon = ui::AddImage(button.gameObject(), "Icon", {0, 0}, {110, 110},
                                   p < c.poses.size() ? c.poses[p].icon : ui::Sprite());
    icon.acceptsTaps = false;
    ui::Image& mark =
        ui::AddImage(button.gameObject(), "Selected", {44, 44}, {44, 44}, Art("badge_selected"));
    mark.acceptsTaps = false;
    mark.gameObject().SetActive(false);
    studio.poseButtons.emplace_back(&button.gameObject());
  }
  // The faces, along the top between the close and photo buttons.
  // by the order of game::kChosenExpressions
  static constexpr const char* kFaceArt[] = {"face_smile",     "face_laugh", "face_wink",
                                             "face_surprised", "face_shy",   "face_sleepy"};
  // This catches a differing count only. A changed order in kChosenExpressions still compiles, and
  // the pictures must then be reordered by hand.
  static_assert(std::size(kFaceArt) == game::kChosenExpressions.size());
  for (size_t f = 0; f < game::kChosenExpressions.size(); ++f) {
    const int face = static_cast<int>(f);
    ui::Button& button = AddArtButton(
        controls, "FaceButton" + std::to_string(f), {kFirstFaceX + kFaceStep * face, kTopRowY},
        {kFaceButton, kFaceButton}, kFaceArt[f], "",
        [s, face] {
          if (s) s->ChooseFace(face);
        },
        look::kPanel);
    ui::Image& mark =
        ui::AddImage(button.gameObject(), "Selected", {42, 42}, {44, 44}, Art("badge_selected"));
    mark.acceptsTaps = false;
    mark.gameObject().SetActive(false);
    studio.faceButtons.emplace_back(&button.gameObject());
  }
  BuildStickerTools(controls, studio);
  BuildShelf(controls, studio, c);
  // In the browser, after a photo: above the shelf, clear of the doll's feet.
  ui::Button& save = AddArtButton(controls, "SaveToDeviceButton", {0, -435}, {500, 200},
                                  "button_wide_blue", Say("studio.save_device"), [s] {
                                    if (s) s->SaveToDevice();
                                  });
  save.gameObject().SetActive(false);
  studio.saveToDevice = &save.gameObject();
  panel.SetActive(false);
  return studio;
}

}  // namespace scenes
