#include "scenes/parts/contest_panels.h"

#include <string>

#include "engine/ui/builders.h"
#include "engine/ui/collider.h"
#include "engine/ui/particle_effect.h"
#include "game/content/content.h"
#include "game/contest/score_reveal.h"
#include "game/motion/sweep.h"
#include "game/state/screen_numbers.h"
#include "scenes/kit.h"

namespace scenes {

using engine::GameObject;
using engine::Ref;
using engine::Vec2;
using game::RewardScript;
namespace ui = engine::ui;

namespace {
// Where the dolls' feet are while they are scored: both stand on one line.
static_assert(game::kPlayerOnStage.y == game::kOpponentOnStage.y);
constexpr float kFeetY =
    game::kPlayerOnStage.y - game::kSolesBelowCentre * game::kDollScale;  // -365
// The score sheet sits under the dolls' feet and above the strip at the
// canvas's foot where the small banner advert shows.
constexpr Vec2 kSheetSize{510, 303};  // the sheet art's proportions
constexpr float kSheetY = kFeetY - 40 - kSheetSize.y / 2;
}  // namespace

GameObject& AddScoringStage(GameObject& canvas) {
  const engine::Color wood = look::kStageFloor, edge = look::kStageEdge;
  // The floor's back edge a little behind the dolls' feet.
  const float top = kFeetY + 50, bottom = -kCanvasSize.y / 2;
  GameObject& stage = AddLayer(canvas, "Stage");
  ui::AddBox(stage, "Floor", {0, (top + bottom) / 2}, {kCanvasSize.x, top - bottom}, wood)
      .acceptsTaps = false;
  for (int k = 1; k <= 4; ++k)  // the planks
    ui::AddBox(stage, "Plank", {0, top - k * 150.0f}, {kCanvasSize.x, 6}, edge).acceptsTaps = false;
  ui::AddBox(stage, "Edge", {0, top}, {kCanvasSize.x, 14}, edge).acceptsTaps = false;
  stage.SetActive(false);
  return stage;
}

void BuildContestPanels(GameObject& canvas, game::ButtonScript& screen, game::DressUp& dress,
                        game::ScoringAndComparing& sheet, RewardScript& reward,
                        game::VsAnimPlay& versus, game::CoinBar& coinBar) {
  const game::Content& content = game::Content::Get();
  // The versus panel.
  // The panel has its art's size, so the avatars sit in the middle of its
  // circles (centred 250 in from the sides and 70 above the middle).
  GameObject& vs = AddPopup(canvas, "VsPanel", "", {1000, 640}, "versus_panel");
  GameObject& vsPanel = vs;
  versus.playerAvatarIcon = &ui::AddImage(vsPanel, "PlayerAvatar", {-250, 70}, {240, 240}, {});
  versus.oppoAvatarIcon = &ui::AddImage(vsPanel, "OpponentAvatar", {250, 70}, {240, 240}, {});
  versus.playerNameTxt =
      &AddLabel(vsPanel, "PlayerNameText", {-250, -160}, {340, 90}, Say("contest.you"), 52);
  versus.oppoNameTxt = &AddLabel(vsPanel, "OpponentNameText", {250, -160}, {340, 90}, "", 52);
  AddLabel(vsPanel, "VsText", {0, 70}, {200, 160}, Say("contest.vs"), 110, look::kPink);
  versus.avatarIcons = content.avatars();
  screen.vsPanel = &vs;

  // The scoring panel: both totals count up while the comparison runs.
  GameObject& scoring = AddLayer(canvas, "ScoringPanel");
  ui::Sprite scoreArt = Art("scoring_panel");
  ui::Image& board = scoreArt.empty()
                         ? ui::AddBox(scoring, "Board", {0, kSheetY}, kSheetSize, look::kPanel)
                         : ui::AddImage(scoring, "Board", {0, kSheetY}, kSheetSize, scoreArt);
  board.acceptsTaps = false;
  // The names on the sheet's first band, each total in its box below.
  dress.playerNameTxt = &AddLabel(board.gameObject(), "PlayerNameText", {-110, 63}, {200, 52},
                                  Say("contest.you"), 38);
  dress.oppoNameTxt =
      &AddLabel(board.gameObject(), "OpponentNameText", {110, 63}, {200, 52}, "", 38);
  dress.playerScoreTxt = &AddLabel(board.gameObject(), "PlayerScoreText", {-110, -51}, {190, 140},
                                   "0", 100, look::kPink);
  dress.oppo_ScoreTxt = &AddLabel(board.gameObject(), "OpponentScoreText", {110, -51}, {190, 140},
                                  "0", 100, look::kPurple);
  dress.playerMoveableParticle =
      &AddBurst(scoring, "PlayerMoveableParticle", game::kPlayerOnStage, 24);
  dress.oppoMoveableParticle =
      &AddBurst(scoring, "OppoMoveableParticle", game::kOpponentOnStage, 24);
  scoring.AddComponent<game::ScoreReveal>().sheet = &sheet;
  scoring.SetActive(false);
  screen.scoringPanel = &scoring;

  // The level-complete panel with its multiplier arrow.
  // Its foot stays above the small banners in the canvas's bottom corners.
  GameObject& done =
      AddPopup(canvas, "LevelCompletePanel", "", {1000, 1000}, "level_complete_panel", {0, -390});
  done.Find("Shade")->GetComponent<ui::Image>()->color.a = 0.25f;
  GameObject& donePanel = done;
  // The confetti of a win, drawn under every text of the panel.
  dress.lastParticle = &AddBurst(donePanel, "LastParticle", {0, 330}, 30);
  ui::Image& trophy =
      ui::AddImage(donePanel, "Congratulations", {0, 362}, {320, 260}, Art("congratulations"));
  trophy.acceptsTaps = false;
  AddLabel(trophy.gameObject(), "RibbonText", {0, -85}, {230, 44}, Say("contest.won"), 34,
           engine::Color::White());
  dress.congratulationsImage = &trophy.gameObject();
  dress.congratulationsImage->SetActive(false);
  ui::Text& tryAgain = AddLabel(donePanel, "TryAgainText", {0, 390}, {800, 110},
                                Say("contest.try_again"), 72, look::kPurple);
  tryAgain.gameObject().SetActive(false);
  dress.tryAgainTxt = &tryAgain;
  GameObject& zones = ui::AddRectObject(donePanel, "Zones", {0, 45}, {900, 110});
  for (int z = 0; z < 5; ++z) {
    std::string name = "x" + std::to_string(z + 2);
    ui::Image& zone =
        ui::AddImage(zones, name, {-360.0f + z * 180, 0}, {170, 100}, Art("zone_" + name));
    zone.acceptsTaps = false;
    if (zone.sprite.empty()) {
      zone.colorBox = true;
      zone.color = look::kMultiplierZones[z];
      AddLabel(zone.gameObject(), "Text", {0, 0}, {170, 100}, name, 52, engine::Color::White());
    }
    zone.gameObject().AddComponent<ui::Collider2D>();
  }
  GameObject& arrow = ui::AddRectObject(donePanel, "Arrow", {-360, 165}, {90, 110});
  ui::AddImage(arrow, "Picture", {0, 0}, {90, 110}, Art("multiplier_arrow")).acceptsTaps = false;
  GameObject& tip = ui::AddRectObject(arrow, "ArrowChild", {0, -100}, {20, 20});
  tip.AddComponent<ui::Collider2D>().isTrigger = true;
  tip.AddComponent<game::MultiScoreing>().reward = &reward;
  auto& sweep = arrow.AddComponent<game::Sweep>();
  sweep.from = {-360, 165, 0};
  sweep.to = {360, 165, 0};
  ui::Text& amount =
      AddLabel(donePanel, "MultipliedText", {0, -170}, {600, 110}, "0", 80, look::kPink);
  reward.multipulCoinsTxt = &amount;
  Ref<RewardScript> r(&reward);
  Ref<game::Sweep> arrowSweep(&sweep);
  Ref<ui::Text> amountText(&amount);
  Ref<game::CoinBar> bar(&coinBar);
  // Once a reward is chosen the arrow stops where it is, so the amount no
  // longer changes as if another were still to come.
  reward.noThankBtn = &AddArtButton(
                           donePanel, "NoThanksButton", {-200, -330}, {340, 150}, "button_wide",
                           Say("contest.no_thanks"),
                           [r, arrowSweep, amountText, bar] {
                             if (arrowSweep) arrowSweep->SetEnabled(false);
                             if (!r) return;
                             r->PlayerReward();
                             if (amountText) {
                               amountText->text =
                                   std::to_string(r->levelEndEarnScore);  // what is paid
                               if (bar) bar->AddCoin_withAnimation(amountText->gameObject());
                             }
                           },
                           look::kPurple)
                           .gameObject();
  reward.VideoBtn = &AddArtButton(donePanel, "VideoButton", {200, -330}, {340, 150},
                                  "button_wide_blue", Say("common.video"),
                                  [r, arrowSweep] {
                                    if (arrowSweep) arrowSweep->SetEnabled(false);
                                    if (r) r->GetVideoReward(RewardScript::RewardType::multipul);
                                  })
                         .gameObject();
  screen.levelCompletePanel = &done;
  dress.emojiParticle = &AddBurst(canvas, "EmojiParticle", {0, 500}, 18);
}

}  // namespace scenes
