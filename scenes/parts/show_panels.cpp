#include "scenes/parts/show_panels.h"

#include <string>

#include "engine/ui/builders.h"
#include "game/contest/fashion_show.h"
#include "game/state/screen_numbers.h"
#include "scenes/kit.h"
#include "scenes/parts/show_with.h"

namespace scenes {

using engine::GameObject;
using engine::Ref;
using engine::Vec2;
using game::FashionShow;
namespace ui = engine::ui;

namespace {

// The runway's floor: its top edge a little behind the feet of the models
// waiting on their line.
constexpr float kRunwayTop = -120;
constexpr Vec2 kRunwaySize{kCanvasSize.x, 900};
// The podium's picture: its gold step's top (kPodiumStepTop from the
// picture's top) under the first model's feet.
constexpr Vec2 kPodiumSize{kCanvasSize.x, 420};
constexpr float kPodiumStepTop = 10;

ui::Image& Picture(GameObject& parent, const std::string& name, Vec2 at, Vec2 size,
                   const std::string& art = "") {
  ui::Image& image = ui::AddImage(parent, name, at, size, art.empty() ? ui::Sprite() : Art(art));
  image.acceptsTaps = false;
  image.preserveAspect = true;
  return image;
}

// Where a judge's face and words sit, and how large: in a column of the
// judges' scores, or in a row of the why page.
struct JudgeLayout {
  struct Box {
    Vec2 at, size;
    float font;
  };
  Box face, name, about, stars, reason, tip;  // tip: the picture beside the sentence
  int notes = 0;  // what she counted, in a row from `note`, each `noteStep` on
  Vec2 note;
  float noteSide = 0, noteStep = 0;
};
constexpr JudgeLayout kJudgeColumn = {{{-65, 165}, {160, 160}, 0},
                                      {{0, 62}, {320, 56}, 40},
                                      {{0, 14}, {320, 48}, 30},
                                      {{0, -42}, {320, 70}, 56},
                                      {{0, -160}, {330, 150}, 32},
                                      {{95, 150}, {110, 110}, 0},
                                      0,
                                      {0, 0},
                                      0,
                                      0};
constexpr JudgeLayout kJudgeRow = {{{-320, 0}, {200, 200}, 0},
                                   {{70, 120}, {500, 64}, 44},
                                   {{70, 60}, {500, 56}, 34},
                                   {{70, -5}, {500, 74}, 56},
                                   {{70, -85}, {560, 90}, 36},
                                   {{370, 30}, {90, 90}, 0},
                                   6,
                                   {-150, -170},
                                   84,
                                   92};

// A judge: her face, her name and what she judges, her stars and her sentence.
game::JudgeView AddJudge(GameObject& parent, int k, Vec2 at, const JudgeLayout& l) {
  GameObject& judge = ui::AddRectObject(parent, "Judge" + std::to_string(k), at, {340, 480});
  const game::Words names[] = {Say("judge.name.0"), Say("judge.name.1"), Say("judge.name.2")};
  const game::Words abouts[] = {Say("judge.about.0"), Say("judge.about.1"), Say("judge.about.2")};
  game::JudgeView view;
  view.face = &Picture(judge, "Face", l.face.at, l.face.size, game::JudgeFace(k, 3));
  AddLabel(judge, "NameText", l.name.at, l.name.size, names[k], l.name.font);
  AddLabel(judge, "AboutText", l.about.at, l.about.size, abouts[k], l.about.font, look::kInk,
           false);
  view.starsText =
      &AddLabel(judge, "StarsText", l.stars.at, l.stars.size, "", l.stars.font, look::kStars);
  ui::Text& reason = AddLabel(judge, "ReasonText", l.reason.at, l.reason.size, "", l.reason.font,
                              look::kInk, false);
  reason.wrap = true;
  view.reasonText = &reason;
  view.tip = &Picture(judge, "ReasonPicture", l.tip.at, l.tip.size);
  for (int n = 0; n < l.notes; ++n) {
    GameObject& cell =
        ui::AddRectObject(judge, "Note" + std::to_string(n), {l.note.x + l.noteStep * n, l.note.y},
                          {l.noteSide, l.noteSide});
    game::NoteView note;
    note.cell = &cell;
    note.icon = &Picture(cell, "Icon", {0, 0}, {l.noteSide, l.noteSide});
    note.tick =
        &Picture(cell, "Tick", {l.noteSide / 3, -l.noteSide / 3}, {40, 40}, "badge_selected")
             .gameObject();
    view.notes.push_back(note);
  }
  return view;
}

// The theme's card: its name and picture, its hint, what the judges like as
// three pictures, the best ribbon won on it and the button back to dressing.
void BuildThemeCard(GameObject& canvas, FashionShow& show) {
  Ref<FashionShow> s(&show);
  GameObject& card = AddPopup(canvas, "ThemeCard", Say("show.card_title"), {920, 1400});
  show.themeNameText = &AddLabel(card, "ThemeNameText", {0, 470}, {760, 110}, "", 72, look::kPink);
  show.themePicture = &Picture(card, "ThemePicture", {0, 230}, {560, 320});
  ui::Text& hint = AddLabel(card, "ThemeHintText", {0, -10}, {780, 140}, "", 40, look::kInk, false);
  hint.wrap = true;
  show.themeHintText = &hint;
  AddLabel(card, "LikesText", {0, -120}, {780, 64}, Say("show.likes"), 40);
  for (int k = 0; k < 3; ++k) {
    const Vec2 at{-230.0f + 230 * k, -240};
    Picture(card, "LikeFrame" + std::to_string(k), at, {170, 170}, "item_button");
    show.likePictures[static_cast<size_t>(k)] =
        &Picture(card, "LikePicture" + std::to_string(k), at, {140, 140});
  }
  show.bestRibbonPicture = &Picture(card, "BestRibbonPicture", {-330, -400}, {100, 130});
  show.bestRibbonText =
      &AddLabel(card, "BestRibbonText", {60, -400}, {620, 90}, "", 36, look::kInk, false);
  auto close = [s] {
    if (s) s->ThemeCard(game::ClosePanel);
  };
  AddArtButton(card, "DressButton", {0, -580}, {440, 150}, "button_wide", Say("show.dress"), close);
  AddCloseButton(card, close);
  show.themeCard = &card;
}

// The judges' scores along the foot of the runway, and the button on to the podium.
void BuildJudgeScores(GameObject& canvas, FashionShow& show) {
  Ref<FashionShow> s(&show);
  GameObject& scores = AddLayer(canvas, "JudgeScores");
  AddFrame(scores, "Frame", {0, -610}, {1060, 520}, "panel").acceptsTaps = true;
  for (int k = 0; k < game::kJudgeCount; ++k)
    show.judges[static_cast<size_t>(k)] =
        AddJudge(scores, k, {-350.0f + 350 * k, -600}, kJudgeColumn);
  ui::Button& podium = AddArtButton(scores, "PodiumButton", {0, -270}, {440, 140}, "button_wide",
                                    Say("show.to_podium"), [s] {
                                      if (s) s->ToPodium();
                                    });
  podium.gameObject().SetActive(false);
  show.podiumButton = &podium.gameObject();
  scores.SetActive(false);
  show.judgeScores = &scores;
}

// The podium: the ribbon won and its prize above, the steps with each
// model's name and stars, the why page's button and the way home.
void BuildPodium(GameObject& canvas, FashionShow& show, game::ButtonScript& screen,
                 game::PhotoStudio& studio) {
  Ref<FashionShow> s(&show);
  Ref<game::ButtonScript> b(&screen);
  Ref<game::PhotoStudio> photo(&studio);
  GameObject& result = AddLayer(canvas, "ShowResultPanel");
  const float top =
      game::kPodiumAt[0].y - game::kRunwayScale * game::kSolesBelowCentre + kPodiumStepTop;
  Picture(result, "Podium", {0, top - kPodiumSize.y / 2}, kPodiumSize, "podium");
  const Vec2 labels[game::kModelCount] = {{0, -340}, {-340, -400}, {340, -440}};
  for (int place = 0; place < game::kModelCount; ++place) {
    GameObject& step =
        ui::AddRectObject(result, "Place" + std::to_string(place), labels[place], {320, 160});
    game::PlaceView& view = show.places[static_cast<size_t>(place)];
    view.nameText = &AddLabel(step, "RivalNameText", {0, 40}, {320, 64}, "", 40);
    view.starsText = &AddLabel(step, "StarsText", {0, -40}, {320, 70}, "", 48);
  }
  show.ribbonPicture = &Picture(result, "ShowRibbon", {-380, 690}, {180, 240});
  show.ribbonText =
      &AddLabel(result, "ShowRibbonText", {110, 770}, {620, 100}, "", 64, look::kPink);
  Picture(result, "Coin", {0, 670}, {80, 80}, "coin");
  show.prizeText = &AddLabel(result, "PrizeText", {150, 670}, {220, 90}, "", 60);
  AddArtButton(
      result, "WhyButton", {-200, -700}, {150, 150}, "icon_why", "",
      [s] {
        if (s) s->WhyPanel(game::OpenPanel);
      },
      look::kPurple);
  // A photo of the look that walked, in the studio.
  AddArtButton(
      result, "StudioButton", {0, -700}, {150, 150}, "icon_studio", "",
      [photo] {
        if (photo) photo->Open();
      },
      look::kPurple);
  AddArtButton(
      result, "HomeButton", {200, -700}, {150, 150}, "icon_home", "",
      [b] {
        if (b) b->NextScene("MainMenu");
      },
      look::kPurple)
      .back = true;
  result.SetActive(false);
  show.showResultPanel = &result;

  GameObject& why = AddPopup(canvas, "ShowWhyPanel", Say("show.why_title"), {980, 1500});
  for (int k = 0; k < game::kJudgeCount; ++k)
    show.whyJudges[static_cast<size_t>(k)] = AddJudge(why, k, {0, 380.0f - 380 * k}, kJudgeRow);
  AddCloseButton(why, [s] {
    if (s) s->WhyPanel(game::ClosePanel);
  });
  show.whyPanel = &why;
}

}  // namespace

RunwayContent AddRunway(GameObject& canvas, const game::Catalogue& catalogue, bool inShow) {
  // The rivals are the runway's, hidden until they walk, and so is its floor
  // outside a show: their pictures are made when a show needs them, not
  // ahead of every visit to the screen.
  RunwayContent content;
  GameObject& runway = AddLayer(canvas, "Runway");
  ui::Image& floor = ui::AddImage(runway, "Floor", {0, kRunwayTop - kRunwaySize.y / 2}, kRunwaySize,
                                  Art("runway"));
  floor.acceptsTaps = false;
  floor.gameObject().SetActive(inShow);
  for (int k = 0; k < 2; ++k) {
    content.rivals[static_cast<size_t>(k)] =
        BuildDoll(runway, "Rival" + std::to_string(k), catalogue, game::kRunwayEntryAt,
                  game::kRunwayScale, false);
    content.rivals[static_cast<size_t>(k)].root->SetActive(false);
  }
  runway.SetActive(false);
  content.runway = &runway;
  return content;
}

void BuildShow(GameObject& canvas, GameObject& controllers, bool inShow, game::ButtonScript& screen,
               game::DressUp& dress, game::RewardScript& reward, const RunwayContent& runway,
               game::PhotoStudio& studio) {
  auto& show = controllers.AddChild("FashionShow").AddComponent<FashionShow>();
  Ref<FashionShow> s(&show);
  show.inShow = inShow;
  show.screen = &screen;
  show.dressup = &dress;
  show.reward = &reward;
  show.runway = runway.runway;
  if (GameObject* floor = runway.runway) {
    // Above the head of the child's model on the line, below the canvas's top.
    const Vec2 at{game::kRunwayLineAt[game::kPlayerModel].x, 790};
    GameObject& marker = ui::AddRectObject(*floor, "PlayerMarker", at, {300, 260});
    show.playerAvatar = &Picture(marker, "Avatar", {0, -15}, {150, 150});
    AddLabel(marker, "YouText", {0, 95}, {300, 60}, Say("contest.you"), 48, look::kPink);
    marker.SetActive(false);
    show.playerMarker = &marker;
  }
  for (size_t k = 0; k < show.rivals.size(); ++k)
    show.rivals[k] = {runway.rivals[k].root, runway.rivals[k].slots, runway.rivals[k].bodyParts};
  if (GameObject* buttons = screen.buttons.get()) {
    show.doneButton = buttons->Find("DoneButton");
    show.archiveButton = screen.archivesBtn;
    show.walkButton =
        &AddArtButton(*buttons, "WalkButton", {430, -330}, {190, 190}, "icon_walk", "", [s] {
           if (s) s->Walk();
         }).gameObject();
    show.themeCardButton =
        &AddArtButton(
             *buttons, "ThemeCardButton", {-450, 105}, {150, 150}, "icon_card", "",
             [s] {
               if (s) s->ThemeCard(game::OpenPanel);
             },
             look::kPurple)
             .gameObject();
    show.walkButton->SetActive(inShow);
    show.themeCardButton->SetActive(inShow);
  }
  // The show's panels, over everything; outside a show none of their
  // pictures is made.
  GameObject& panels = AddLayer(canvas, "ShowPanels");
  ui::Image& flash = ui::AddBox(panels, "RunwayFlash", {0, 0}, kCanvasSize, look::kFlash);
  flash.acceptsTaps = false;
  flash.gameObject().SetActive(false);
  show.flash = &flash.gameObject();
  show.cheer =
      AddBurst(panels, "RunwayCheer", {game::kRunwayPoseAt.x, game::kRunwayPoseAt.y + 260}, 18)
          .GetComponent<ui::ParticleEffect>();
  BuildJudgeScores(panels, show);
  BuildPodium(panels, show, screen, studio);
  BuildThemeCard(panels, show);
  panels.SetActive(inShow);
  // The studio stays over the show's panels.
  if (GameObject* place = studio.panel ? studio.panel->parent() : nullptr)
    panels.SetSiblingIndex(place->siblingIndex());
}

}  // namespace scenes
