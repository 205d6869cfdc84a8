#pragma once
// A fashion show on the gameplay screen. A theme is drawn from the themes
// table and shown on its card (what the judges like, the best ribbon won on
// it); the child dresses her doll with everything the screen offers, then
// walks: she and two rivals dressed for the theme walk the runway, turn and
// pose under the flashes; three judges give their stars and say why; the
// podium places the models and pays the ribbon's prize, and the best ribbon
// per theme is kept. Being in a show belongs to the running game (the scene
// is told so when it is built) and is never saved: the playing mode, the
// contest's counters and the opponent's name stay as they are.
#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/particle_effect.h"
#include "engine/ui/text.h"
#include "game/content/themes.h"
#include "game/dressup/doll.h"
#include "game/menus/panel_action.h"
#include "game/shows/judges.h"
#include "game/shows/podium.h"

namespace game {

class ButtonScript;
class DressUp;
class RewardScript;

// What a judge counted, on the why page: the item's (or the check's)
// picture, faint when it did not please her, and a tick when it did.
struct NoteView {
  engine::Ref<engine::GameObject> cell, tick;
  engine::Ref<Image> icon;
};

// One judge as a panel shows her: her face, her stars and her sentence, and
// on the why page what she counted.
struct JudgeView {
  engine::Ref<Image> face, tip;  // tip: the picture of what her sentence speaks of
  engine::Ref<engine::ui::Text> starsText, reasonText;
  std::vector<NoteView> notes;
};

// One step of the podium: the model's name and her stars.
struct PlaceView {
  engine::Ref<engine::ui::Text> nameText, starsText;
};

// A rival's doll on the runway.
struct RivalDoll {
  engine::Ref<engine::GameObject> root;
  DollSlots slots;
  std::vector<engine::Ref<Image>> bodyParts;
};

// The models of a show, by walk order: the easy rival, the child, the harder rival.
inline constexpr int kPlayerModel = 1;

class FashionShow : public engine::Component {
 public:
  static inline engine::Ref<FashionShow> Instance;
  using Object = engine::Ref<engine::GameObject>;
  using Label = engine::Ref<engine::ui::Text>;

  // The running game is in a show: set by the scene as it is built, which
  // shows the show's buttons and panels then.
  bool inShow = false;
  engine::Ref<ButtonScript> screen;
  engine::Ref<DressUp> dressup;
  engine::Ref<RewardScript> reward;

  // Dressing: the buttons a show swaps, and the theme's card.
  Object doneButton, archiveButton, walkButton, themeCardButton, themeCard;
  Label themeNameText, themeHintText, bestRibbonText;
  engine::Ref<Image> themePicture, bestRibbonPicture;
  std::array<engine::Ref<Image>, 3> likePictures;
  // The runway and its rivals; the flashes and the sparkles of each pose.
  Object runway, flash;
  // Over the child's own model once she waits on the line: her profile's
  // picture and "You", until the podium names her.
  Object playerMarker;
  engine::Ref<Image> playerAvatar;
  engine::Ref<engine::ui::ParticleEffect> cheer;
  std::array<RivalDoll, 2> rivals;
  // The judges' scores, with the button on to the podium.
  Object judgeScores, podiumButton;
  std::array<JudgeView, kJudgeCount> judges;
  // The podium and the why pages.
  Object showResultPanel, whyPanel;
  std::array<PlaceView, kModelCount> places;
  engine::Ref<Image> ribbonPicture;
  Label ribbonText, prizeText;
  std::array<JudgeView, kJudgeCount> whyJudges;

  void Awake() override { Instance = this; }
  void Start() override;

  void ThemeCard(int index);  // a PanelAction
  void Walk();                // the walk button: the runway, then the judges
  void ToPodium();            // the judges' button on: the podium and the prize
  void WhyPanel(int index);   // a PanelAction

  // What the show drew and gave, for the tests.
  const Theme* theme() const;
  const std::array<std::array<Verdict, kJudgeCount>, kModelCount>& verdicts() const {
    return verdicts_;
  }
  const std::array<int, kModelCount>& placing() const { return placing_; }
  const std::array<std::vector<WornItem>, 2>& rivalLooks() const { return rivalLooks_; }
  const std::array<std::string, 2>& rivalNames() const { return rivalNames_; }
  ShowRibbon ribbon() const { return ribbon_; }

 private:
  void FillThemeCard();
  void DressRivals();
  void JudgeModels();
  engine::Routine RunwayWalk();
  engine::Routine ModelWalk(engine::GameObject& model, int line);
  engine::Routine Flashes();
  void MarkThePlayer();
  void ShowVerdict(const JudgeView& view, int judge, const Verdict& verdict) const;
  void ShowNotes(const JudgeView& view, const Verdict& verdict) const;
  void ShowPodium();

  int themeIndex_ = -1;
  bool walked_ = false, paid_ = false;
  std::vector<WornItem> playerLook_;  // as she walked
  std::array<std::vector<WornItem>, 2> rivalLooks_;
  std::array<std::string, 2> rivalNames_;
  std::array<std::array<Verdict, kJudgeCount>, kModelCount> verdicts_{};
  std::array<int, kModelCount> placing_{0, 1, 2};
  ShowRibbon ribbon_ = ShowRibbon::none;
};

// The stars as a child reads them: filled stars, then empty ones, five in all.
Words StarsLine(int stars);
// The judges' faces by their stars: "judge_<k>_<mood>" of the interface art.
std::string JudgeFace(int judge, int stars);

}  // namespace game
