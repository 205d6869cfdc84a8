/*
 * Explains a contest's score in a popup and, after a loss, names the best category to add under
 * "Try again". Both get their data from ExplainScore on the same score sheet and choose their tip
 * through BestTipOf, so they agree. The widgets are built once by BuildScoreExplainedPanel;
 * ScoreExplainedView and LossTip fill them in OnEnable, so showing the object is what refreshes
 * it. Each widget is held by a Ref and tested before use.
 */
#include "scenes/parts/score_explained_panel.h"

#include <array>
#include <string>

#include "engine/ui/builders.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/content/language.h"
#include "game/contest/score_explanation.h"
#include "game/dressup/dress_up.h"
#include "game/menus/sound_manager.h"
#include "scenes/kit.h"

namespace scenes {

using engine::GameObject;
using engine::Ref;
namespace ui = engine::ui;

namespace {

// Must match the three groups that ExplainScore returns, and the lengths of the two tables below.
constexpr int kGroups = 3;
// Fill shows no more than this many icons, so a seventh category in a group would not appear.
constexpr int kCells = 6;  // the most categories a group lists
// The rows are 320 high and 330 apart, which leaves 10 units between them.
constexpr float kRowY[kGroups] = {330, 0, -330};
constexpr const char* kGroupArt[kGroups] = {"group_dressing", "group_makeup", "group_accessories"};
constexpr float kEmptyAlpha = 0.35f;

// The tip for each category ("Add shoes for +6!"), a whole sentence per
// category so that each language words it its own way.
const game::Words& Tip(game::DressUpSelectedItem category) {
  // Indexed by the category's number, so the tips must stay in the order of DressUpSelectedItem. A
  // new category needs its tip at the matching place.
  static const std::array<game::Words, game::kCategoryCount> tips = {
      Say("score.tip.skin"),    Say("score.tip.blushon"),  Say("score.tip.eyes"),
      Say("score.tip.mouth"),   Say("score.tip.hair"),     Say("score.tip.frock"),
      Say("score.tip.shirt"),   Say("score.tip.pant"),     Say("score.tip.coat"),
      Say("score.tip.socks"),   Say("score.tip.shoes"),    Say("score.tip.bag"),
      Say("score.tip.glasses"), Say("score.tip.hairband"), Say("score.tip.puppet"),
      Say("score.tip.wings"),   Say("score.tip.tail"),     Say("score.tip.bg")};
  return tips[static_cast<int>(category)];
}

// The best category to add, in words ("Add shoes for +6!"), and its
// picture; the praise and a sparkle for a doll with every category worn.
struct BestTip {
  game::Words words;
  ui::Sprite picture;
};
BestTip BestTipOf(const std::array<game::GroupExplanation, 3>& explanation) {
  // A null result means that nothing is left to add. The returned tip holds its own words and
  // picture, so it can outlive `explanation`, which is a temporary in LossTip.
  const game::CategoryScore* best = game::BestMissing(explanation);
  if (!best) return {Say("score.all"), Art("sparkle")};
  const int category = static_cast<int>(best->category);
  return {Tip(best->category).With("points", best->gain),
          Art("category_" + std::string(game::kCategoryNames[category]))};
}

// The tip under "Try again" on a lost contest, with the category's picture.
class LossTip : public engine::Component {
 public:
  Ref<ui::Text> text;
  Ref<ui::Image> icon;
  Ref<game::ScoringAndComparing> sheet;
  // Runs each time the tip becomes visible and works from the scores of that moment. While the
  // sheet is not set or no longer exists, the tip keeps what it had.
  void OnEnable() override {
    game::ScoringAndComparing* scores = sheet.get();
    if (!scores) return;
    const BestTip tip = BestTipOf(game::ExplainScore(*scores));
    if (ui::Text* t = text.get()) game::ShowWords(*t, tip.words);
    if (ui::Image* i = icon.get()) i->sprite = tip.picture;
  }
};

// One category's place in a group's row. The tick and the gain are children of the icon, so hiding
// the icon hides all three.
struct Cell {
  Ref<ui::Image> icon;
  Ref<GameObject> tick;
  Ref<ui::Text> gain;
};

class ScoreExplainedView : public engine::Component {
 public:
  std::array<Ref<ui::Text>, kGroups> playerPoints, opponentPoints;
  std::array<std::array<Cell, kCells>, kGroups> cells;
  Ref<ui::Text> tip;
  Ref<game::ScoringAndComparing> sheet;
  Ref<game::DressUp> dressup;

  void OnEnable() override { Fill(); }

 private:
  // Rewrites the whole popup from the current scores. The same cells serve one contest after
  // another, so each state is set both ways: shown or hidden, full or faint.
  void Fill() {
    game::ScoringAndComparing* scores = sheet.get();
    if (!scores) return;
    const auto explanation = game::ExplainScore(*scores);
    // The default wording stands in for the opponent until the dress-up screen's name label exists
    // and has text.
    std::string opponent = Say("score.them_default").Text();
    if (game::DressUp* dress = dressup.get())
      if (ui::Text* name = dress->oppoNameTxt.get(); name && !name->text.empty())
        opponent = name->text;
    for (int g = 0; g < kGroups; ++g) {
      const game::GroupExplanation& e = explanation[g];
      if (ui::Text* t = playerPoints[g].get())
        game::ShowWords(*t, Say("score.you").With("points", e.playerPoints));
      if (ui::Text* t = opponentPoints[g].get())
        game::ShowWords(*t,
                        Say("score.them").With("name", opponent).With("points", e.opponentPoints));
      for (int k = 0; k < kCells; ++k) {
        Cell& cell = cells[g][k];
        ui::Image* icon = cell.icon.get();
        if (!icon) continue;
        // A group with 4 categories uses cells 0 to 3; cells 4 and 5 are hidden, including
        // whatever an earlier filling left in them.
        const bool used = k < static_cast<int>(e.categories.size());
        icon->gameObject().SetActive(used);
        if (!used) continue;
        const game::CategoryScore& c = e.categories[k];
        icon->sprite =
            Art("category_" + std::string(game::kCategoryNames[static_cast<int>(c.category)]));
        // A category that did not score is drawn faint and shows "+N" in place of the tick, so
        // exactly one of the two marks is on.
        icon->color.a = c.scored ? 1.0f : kEmptyAlpha;
        if (GameObject* tick = cell.tick.get()) tick->SetActive(c.scored);
        if (ui::Text* gain = cell.gain.get()) {
          gain->gameObject().SetActive(!c.scored);
          gain->text = "+" + std::to_string(c.gain);
        }
      }
    }
    if (ui::Text* t = tip.get()) game::ShowWords(*t, BestTipOf(explanation).words);
  }
};

}  // namespace

// `sheet` and `dress` are kept through Refs, not copied, so the popup shows their state at the
// time it opens.
void BuildScoreExplainedPanel(GameObject& canvas, GameObject& levelCompletePanel,
                              game::ScoringAndComparing& sheet, game::DressUp& dress) {
  GameObject& popup = AddPopup(canvas, "ScoreExplainedPanel", Say("score.title"), {960, 1300});
  auto& view = popup.AddComponent<ScoreExplainedView>();
  view.sheet = &sheet;
  view.dressup = &dress;
  for (int g = 0; g < kGroups; ++g) {
    GameObject& row =
        ui::AddRectObject(popup, "Group" + std::to_string(g), {0, kRowY[g]}, {900, 320});
    ui::AddImage(row, "Icon", {-370, 90}, {120, 120}, Art(kGroupArt[g])).acceptsTaps = false;
    view.playerPoints[g] =
        &AddLabel(row, "PlayerPoints", {-120, 90}, {330, 100}, "", 56, look::kPink);
    view.opponentPoints[g] =
        &AddLabel(row, "OpponentPoints", {250, 90}, {330, 100}, "", 56, look::kPurple);
    for (int k = 0; k < kCells; ++k) {
      // Six icons of 110 stand 140 apart, from x = -350 to -350 + 5 * 140 = 350, so the outer
      // edges at 405 stay inside the row's half width of 450.
      ui::Image& icon = ui::AddImage(row, "Category" + std::to_string(k), {-350.0f + k * 140, -45},
                                     {110, 110}, ui::Sprite());
      icon.acceptsTaps = false;
      ui::Image& tick =
          ui::AddImage(icon.gameObject(), "Scored", {40, 40}, {52, 52}, Art("badge_selected"));
      tick.acceptsTaps = false;
      ui::Text& gain =
          AddLabel(icon.gameObject(), "Gain", {0, -88}, {120, 60}, "", 44, look::kGain);
      view.cells[g][k] = {&icon, &tick.gameObject(), &gain};
    }
  }
  // The lowest row ends at -330 - 160 = -490 and the tip's box begins at -555 + 45 = -510, still
  // above the popup's lower edge at -650.
  view.tip = &AddLabel(popup, "Tip", {0, -555}, {820, 90}, "", 52, look::kInk);
  Ref<GameObject> panel(&popup);
  AddCloseButton(popup, [panel] {
    game::PlaySound(&game::SoundManager::crossBtnClick);
    if (panel) panel->SetActive(false);
  });
  // A lost contest says what to add next time, under "Try again".
  if (GameObject* tryAgain = levelCompletePanel.Find("TryAgainText")) {
    // As a child of "TryAgainText" the tip shows and hides with it, so a won contest needs no
    // check here. Without that object no loss tip is built.
    GameObject& lossTip = ui::AddRectObject(*tryAgain, "TipText", {0, -115}, {880, 80});
    auto& fill = lossTip.AddComponent<LossTip>();
    fill.sheet = &sheet;
    fill.icon = &ui::AddImage(lossTip, "Icon", {-395, 0}, {80, 80}, ui::Sprite());
    fill.icon->acceptsTaps = false;
    fill.icon->preserveAspect = true;
    // The picture's right edge is at -395 + 40 = -355 and the text starts at 45 - 395 = -350.
    // Moving or widening one means moving the other.
    fill.text = &AddLabel(lossTip, "Text", {45, 0}, {790, 80}, "", 40, look::kInk);
    fill.text->align = engine::platform::TextAlign::Left;  // beside its picture
  }
  // On the panel's top edge, where a notice over the middle of the screen
  // ("No video right now") hides all of it or none.
  AddArtButton(
      levelCompletePanel, "WhyButton", {-300, 530}, {130, 130}, "icon_why", "",
      [panel] {
        game::PlaySound(&game::SoundManager::buttonClick);
        if (panel) panel->SetActive(true);
      },
      look::kPurple);
}

}  // namespace scenes
