/*
 * Builds the prize machine's screen and connects it to a SpinReward component, which is given
 * every moving part, button and notice it has to drive. The main button starts playSpinAnim, a tap
 * on the machine calls SkipToPrize, and the claim button calls claimReward. Pieces that belong to
 * a later stage, such as the ball, the skip area and the notices, start hidden or disabled.
 * Creation order matters throughout, since what is added later is drawn over what came before.
 */
#include <functional>
#include <string>

#include "engine/ui/animator.h"
#include "engine/ui/builders.h"
#include "game/economy/spin_reward.h"
#include "game/motion/small_motions.h"
#include "scenes/kit.h"
#include "scenes/parts/menu_panels.h"
#include "scenes/parts/menu_tables.h"
#include "scenes/parts/show_with.h"

namespace scenes {

using engine::GameObject;
using engine::Ref;
using engine::Vec2;
namespace ui = engine::ui;

namespace {

// Both places are measured on the panel, not from each other: if the machine moves, the ball's
// place must be moved by the same amount.
constexpr Vec2 kMachineAt{0, 120};
constexpr Vec2 kBallAt{0, -185};  // the machine's outlet

// The dropped ball's bounce: from inside the outlet down to its place.
ui::AnimationState BallDrop() {
  ui::AnimationState drop;
  drop.duration = 0.6f;
  // Heights are absolute: the ball starts at -125, falls past its place to -205, springs back to
  // -175 and settles at -185. The last key falls at the full duration of 0.6 and matches kBallAt,
  // where the image is placed to begin with.
  drop.position = {{0, {kBallAt.x, kBallAt.y + 60, 0}},
                   {0.3f, {kBallAt.x, kBallAt.y - 20, 0}},
                   {0.45f, {kBallAt.x, kBallAt.y + 10, 0}},
                   {0.6f, {kBallAt.x, kBallAt.y, 0}}};
  return drop;
}

}  // namespace

GameObject& BuildSpinPanel(GameObject& canvas, const MenuControllers& controllers) {
  Ref<game::MainMenuManager> m(&controllers.menu);
  return BuildSpinMachine(canvas, controllers.reward, [m] {
    if (m) m->SpinPanel(game::ClosePanel);
  });
}

GameObject& BuildSpinMachine(GameObject& canvas, game::RewardScript& reward,
                             std::function<void()> close) {
  const MenuTables& tables = MenuTables::Get();
  GameObject& panel = AddLayer(canvas, "SpinPanel");
  // The shade, shown with the panel, lies under the screen's wallet bars,
  // so that the coins won are seen landing in the balance.
  ui::Image& shade = ui::AddBox(canvas, "SpinShade", {0, 0}, kCanvasSize, look::kSpinShade);
  shade.acceptsTaps = true;
  // Taking the wallet bar's index puts the shade just beneath it. The shade is created after the
  // panel, so without this move it would cover the machine; "CoinsBar" must therefore be on the
  // canvas already.
  if (GameObject* wallet = canvas.Find("CoinsBar"))
    shade.gameObject().SetSiblingIndex(wallet->siblingIndex());
  shade.gameObject().SetActive(false);
  // The shade is the panel's sibling, not its child, so hiding the panel would not reach it.
  // ShowWith switches it along with the panel.
  panel.AddComponent<ShowWith>().companions.emplace_back(&shade.gameObject());
  AddLabel(panel, "Title", {0, 690}, {600, 120}, Say("spin.title"), 80, look::kPink);
  auto& spin = panel.AddChild("SpinReward").AddComponent<game::SpinReward>();
  spin.reward = &reward;
  Ref<game::SpinReward> s(&spin);

  ui::AddImage(panel, "Machine", kMachineAt, {640, 900}, tables.machine).acceptsTaps = false;
  ui::Image& wheel = ui::AddImage(panel, "SpinMachine", {kMachineAt.x, kMachineAt.y + 300},
                                  {300, 300}, tables.wheel);
  wheel.acceptsTaps = false;
  spin.spinMachine = &wheel.gameObject();
  ui::Image& handle = ui::AddImage(panel, "Handle", {kMachineAt.x + 360, kMachineAt.y + 60},
                                   {240, 240}, tables.handle);
  handle.acceptsTaps = false;
  spin.rotaterImage = &handle.gameObject();
  // The ball has no picture yet: the candidates are handed over in rewardBallsSprite.
  ui::Image& ball = ui::AddImage(panel, "RewardBall", kBallAt, {110, 110}, {});
  ball.acceptsTaps = false;
  ball.gameObject().SetActive(false);
  spin.rewardBall = &ball;
  spin.rewardBallsSprite = tables.balls;
  auto& anim = ball.gameObject().AddComponent<ui::Animator>();
  anim.AddState(0, BallDrop());
  // Kept off so that the drop does not play before a ball is due.
  anim.SetEnabled(false);
  spin.ballAnim = &anim;

  // While the machine spins, a tap on it goes straight to the prize.
  ui::Image& skip = ui::AddBox(panel, "SpinSkipButton", kMachineAt, {640, 900}, look::kClear);
  spin.skipBtn = &skip.gameObject().AddComponent<ui::Button>();
  spin.skipBtn->AddListener([s] {
    if (s) s->SkipToPrize();
  });
  skip.gameObject().SetActive(false);

  // The unpressed picture is the one the button is built with below, so going back to it restores
  // the first look.
  spin.spinUnPressBtn = Art("button_wide_green");
  spin.spinPressBtn = Art("button_wide_green_pressed");
  spin.spinBtn = &AddArtButton(
      panel, "SpinVideoButton", {0, -560}, {560, 200}, "button_wide_green", Say("spin.watch"),
      [s] {
        if (s) s->playSpinAnim();
      },
      engine::Color::White());
  auto& breathe = spin.spinBtn->gameObject().AddComponent<game::ScalePingPong>();
  breathe.MoveSpeed = 0.3f;
  breathe.canWait = true;
  breathe.waitTime = 1;
  ui::Text& notice =
      AddLabel(panel, "SpinNoVideoText", {0, -720}, {900, 100}, Say("spin.no_video"), 44);
  notice.gameObject().SetActive(false);
  spin.noVideoNotice = &notice.gameObject();
  // This notice takes the same strip as the one above, so the two are not meant to be seen
  // together. It is shifted 50 to the right to make room for its icon, which ends at -375 on the
  // panel while the text starts at -360.
  ui::Text& stopped =
      AddLabel(panel, "SpinNoRewardText", {50, -730}, {820, 130}, Say("spin.video_stopped"), 40);
  stopped.wrap = true;
  ui::AddImage(stopped.gameObject(), "Icon", {-470, 0}, {90, 90}, Art("badge_video")).acceptsTaps =
      false;
  stopped.gameObject().SetActive(false);
  spin.noRewardNotice = &stopped.gameObject();
  spin.backBtn = &AddArtButton(panel, "CloseButton", {-440, 690}, {140, 140}, "icon_back", "",
                               std::move(close), look::kPurple);
  spin.backBtn->back = true;

  GameObject& claim = AddPopup(panel, "ClaimPanel", Say("spin.won"), {760, 620}, "popup");
  // The panel grows in from nothing; a shade that grew with it would show as
  // a dark box swelling over the machine, so its shade only takes the taps.
  claim.Find("Shade")->GetComponent<ui::Image>()->color.a = 0;
  ui::Image& coin = ui::AddImage(claim, "CoinIcon", {-120, 40}, {130, 130}, Art("coin"));
  coin.acceptsTaps = false;
  coin.gameObject().AddComponent<game::Rotate>();
  spin.spinRewardTxt =
      &AddLabel(claim, "SpinRewardText", {70, 40}, {260, 120}, "0", 96, look::kPink);
  ui::Button& claimButton = AddArtButton(
      claim, "SpinClaimButton", {0, -170}, {380, 140}, "button_wide_green", Say("spin.claim"),
      [s] {
        if (s) s->claimReward();
      },
      engine::Color::White());
  // Claiming is off at first, so a tap cannot reach claimReward until the button is enabled
  // through claimBtn.
  claimButton.SetEnabled(false);
  spin.claimBtn = &claimButton;
  spin.claimPanel = &claim;
  panel.SetActive(false);
  return panel;
}

}  // namespace scenes
