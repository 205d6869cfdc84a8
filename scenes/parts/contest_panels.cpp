#include "scenes/parts/contest_panels.h"

#include <string>

#include "engine/ui/builders.h"
#include "engine/ui/collider.h"
#include "engine/ui/particle_effect.h"
#include "game/content/content.h"
#include "game/contest/score_reveal.h"
#include "game/motion/sweep.h"
#include "scenes/kit.h"

namespace scenes {

using engine::GameObject;
using engine::Ref;
using engine::Vec2;
using game::RewardScript;
namespace ui = engine::ui;

void BuildContestPanels(GameObject& canvas, game::ButtonScript& screen, game::DressUp& dress, RewardScript& reward,
                        game::VsAnimPlay& versus) {
  const game::Content& content = game::Content::Get();
  const engine::Color zoneColours[5] = {{0.27f, 1, 0.42f, 1}, {0.29f, 0.76f, 1, 1}, {0.66f, 0.43f, 1, 1},
                                        {1, 0.6f, 0.25f, 1}, {0.98f, 0.3f, 0.4f, 1}};
  // The versus panel.
  GameObject& vs = AddPopup(canvas, "VsPanel", "", {1000, 900}, "versus_panel");
  GameObject& vsPanel = vs;
  versus.playerAvatarIcon = &ui::AddImage(vsPanel, "PlayerAvatar", {-260, 120}, {300, 300}, {});
  versus.oppoAvatarIcon = &ui::AddImage(vsPanel, "OpponentAvatar", {260, 120}, {300, 300}, {});
  versus.playerNameTxt = &AddLabel(vsPanel, "PlayerNameText", {-260, -110}, {380, 90}, "", 52);
  versus.oppoNameTxt = &AddLabel(vsPanel, "OpponentNameText", {260, -110}, {380, 90}, "", 52);
  AddLabel(vsPanel, "VsText", {0, 120}, {200, 160}, "VS", 110, look::kPink);
  versus.avatarIcons = content.avatars();
  screen.vsPanel = &vs;

  // The scoring panel: both totals count up while the comparison runs.
  GameObject& scoring = AddLayer(canvas, "ScoringPanel");
  ui::Sprite scoreArt = Art("scoring_panel");
  ui::Image& board = scoreArt.empty() ? ui::AddBox(scoring, "Board", {0, -640}, {1000, 420}, look::kPanel)
                                      : ui::AddImage(scoring, "Board", {0, -640}, {1000, 420}, scoreArt);
  board.acceptsTaps = false;
  dress.playerNameTxt = &AddLabel(board.gameObject(), "PlayerNameText", {-250, 110}, {440, 80}, "", 48);
  dress.oppoNameTxt = &AddLabel(board.gameObject(), "OpponentNameText", {250, 110}, {440, 80}, "", 48);
  dress.playerScoreTxt = &AddLabel(board.gameObject(), "PlayerScoreText", {-250, -40}, {300, 160}, "0", 120,
                                   look::kPink);
  dress.oppo_ScoreTxt = &AddLabel(board.gameObject(), "OpponentScoreText", {250, -40}, {300, 160}, "0", 120,
                                  look::kPurple);
  dress.playerMoveableParticle = &AddBurst(scoring, "PlayerMoveableParticle", {-274, 380}, 24);
  dress.oppoMoveableParticle = &AddBurst(scoring, "OppoMoveableParticle", {212, -15}, 24);
  scoring.AddComponent<game::ScoreReveal>();
  scoring.SetActive(false);
  screen.scoringPanel = &scoring;

  // The level-complete panel with its multiplier arrow.
  GameObject& done =
      AddPopup(canvas, "LevelCompletePanel", "", {1000, 1000}, "level_complete_panel", {0, -420});
  done.Find("Shade")->GetComponent<ui::Image>()->color.a = 0.25f;
  GameObject& donePanel = done;
  dress.congratulationsImage = &ui::AddImage(donePanel, "Congratulations", {0, 330}, {700, 260},
                                             Art("congratulations")).gameObject();
  dress.congratulationsImage->SetActive(false);
  ui::Text& tryAgain = AddLabel(donePanel, "TryAgainText", {0, 330}, {800, 160}, "So close! Try again", 72,
                                look::kPurple);
  tryAgain.gameObject().SetActive(false);
  dress.tryAgainTxt = &tryAgain;
  GameObject& zones = ui::AddRectObject(donePanel, "Zones", {0, 110}, {900, 110});
  for (int z = 0; z < 5; ++z) {
    std::string name = "x" + std::to_string(z + 2);
    ui::Image& zone = ui::AddImage(zones, name, {-360.0f + z * 180, 0}, {170, 100}, Art("zone_" + name));
    zone.acceptsTaps = false;
    if (zone.sprite.empty()) {
      zone.colorBox = true;
      zone.color = zoneColours[z];
      AddLabel(zone.gameObject(), "Text", {0, 0}, {170, 100}, name, 52, engine::Color::White());
    }
    zone.gameObject().AddComponent<ui::Collider2D>();
  }
  GameObject& arrow = ui::AddRectObject(donePanel, "Arrow", {-360, 230}, {90, 110});
  ui::AddImage(arrow, "Picture", {0, 0}, {90, 110}, Art("multiplier_arrow")).acceptsTaps = false;
  GameObject& tip = ui::AddRectObject(arrow, "ArrowChild", {0, -100}, {20, 20});
  tip.AddComponent<ui::Collider2D>().isTrigger = true;
  tip.AddComponent<game::MultiScoreing>();
  auto& sweep = arrow.AddComponent<game::Sweep>();
  sweep.from = {-360, 230, 0};
  sweep.to = {360, 230, 0};
  reward.multipulCoinsTxt = &AddLabel(donePanel, "MultipliedText", {0, -170}, {600, 110}, "0", 80, look::kPink);
  Ref<RewardScript> r(&reward);
  reward.noThankBtn = &AddArtButton(donePanel, "NoThanksButton", {-200, -330}, {340, 150}, "button_wide",
                                    "No thanks", [r] { if (r) r->PlayerReward(); }, look::kPurple)
                           .gameObject();
  reward.VideoBtn = &AddArtButton(donePanel, "VideoButton", {200, -330}, {340, 150}, "button_wide_blue",
                                  "Video", [r] { if (r) r->GetVideoReward(4); })
                         .gameObject();
  dress.lastParticle = &AddBurst(donePanel, "LastParticle", {0, 330}, 30);
  screen.levelCompletePanel = &done;
  dress.emojiParticle = &AddBurst(canvas, "EmojiParticle", {0, 500}, 18);

}

}  // namespace scenes
