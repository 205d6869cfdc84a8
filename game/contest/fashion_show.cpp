/*
 * Plays a show from theme to prize. Start draws a theme; Walk dresses the rivals and judges all
 * three looks at once, so the coroutine that follows only plays out results already fixed;
 * ToPodium shows the placing and pays. The flags walked_ and paid_ let each of the last two steps
 * happen once, in that order. Model numbers tie the arrays together: 0 is the first rival,
 * kPlayerModel the child, 2 the second rival, in looks, verdicts and spots on the line. placing_
 * runs the other way, from place to model.
 */
#include "game/contest/fashion_show.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "game/content/content.h"
#include "game/content/language.h"
#include "game/contest/button_script.h"
#include "game/contest/reward_script.h"
#include "game/contest/vs_anim_play.h"
#include "game/dressup/doll_life.h"
#include "game/dressup/dress_up.h"
#include "game/menus/sound_manager.h"
#include "game/shows/rivals.h"
#include "game/shows/show_look.h"
#include "game/shows/show_ribbons.h"
#include "game/shows/theme_pictures.h"
#include "game/state/screen_numbers.h"

namespace game {

using engine::GameObject;
using engine::Wait;
using C = DressUpSelectedItem;

namespace {

// The runway's timeline, seconds of scaled time for each model.
constexpr float kWalkInSeconds = 1.4f;
constexpr int kWalkSteps = 6;
constexpr float kStepBounce = 14;  // canvas units up on every other step
constexpr float kTurnSeconds = 0.25f;
constexpr float kPoseSeconds = 0.2f;
constexpr float kPoseHop = 40;  // canvas units up and down again
constexpr int kFlashes = 3;
constexpr float kFlashSeconds = 0.12f;
constexpr float kToLineSeconds = 0.8f;
// Then each judge speaks this long after the one before.
constexpr float kJudgeRevealSeconds = 0.9f;
// The models step onto the podium this fast.
constexpr float kToPodiumSeconds = 0.5f;

// The cheers of the sound player.
constexpr int kCheerSparkle = 0, kCheerYay = 3, kCheerFanfare = 4, kCheerShutter = 9;

// What did not please a judge shows this faint on the why page.
constexpr float kFaintNote = 0.35f;

// Stars from which a judge smiles, and from which she beams.
constexpr int kPleasedFrom = 3, kHappyFrom = 4;

engine::Engine& Eng() {
  return engine::Engine::Current();
}

// What the judges like, as a picture: an item of the theme in that
// category, else the category's own button picture.
engine::ui::Sprite LikePicture(const Content& content, const Theme& theme, const ThemeLike& like) {
  if (!like.category) return {};
  if (const CatalogueItem* item = FirstSuited(content.catalogue(), *like.category, theme.tag))
    return item->icon;
  return content.Ui("category_" + std::string(kCategoryNames[static_cast<int>(*like.category)]));
}

void SetPicture(const engine::Ref<Image>& image, const engine::ui::Sprite& sprite) {
  if (Image* i = image.get()) i->sprite = sprite;
}

void SetWords(const FashionShow::Label& label, const Words& words) {
  if (engine::ui::Text* t = label.get()) ShowWords(*t, words);
}

// The card's words for the best ribbon won on a theme, and the podium's for
// a ribbon just won, by ShowRibbon.
Words BestRibbonWords(ShowRibbon ribbon) {
  const Words words[] = {Say("show.best.none"), Say("show.best.bronze"), Say("show.best.silver"),
                         Say("show.best.gold")};
  return words[static_cast<size_t>(ribbon)];
}
Words WonRibbonWords(ShowRibbon ribbon) {  // every place wins one
  const Words words[] = {Say("show.won.bronze"), Say("show.won.silver"), Say("show.won.gold")};
  // The table has no entry for no ribbon, so the value less one picks the words: 3 gives gold, and
  // 0 is held at entry 0 instead of reading entry -1.
  return words[std::max(0, static_cast<int>(ribbon) - 1)];
}

// Opens (OpenPanel) or closes (ClosePanel) a panel with its sound; no
// interstitial: a show's panels are no break.
void OpenOrClose(const FashionShow::Object& panel, int index) {
  if (index != OpenPanel && index != ClosePanel) return;
  PlaySound(index == OpenPanel ? &SoundManager::buttonClick : &SoundManager::crossBtnClick);
  Show(panel, index == OpenPanel);
}

}  // namespace

Words StarsLine(int stars) {
  const Words lines[] = {Say("show.stars.1"), Say("show.stars.2"), Say("show.stars.3"),
                         Say("show.stars.4"), Say("show.stars.5")};
  return lines[std::clamp(stars, kFewestStars, kMostStars) - kFewestStars];
}

std::string JudgeFace(int judge, int stars) {
  // Tested from the top down: 4 and up is happy, 3 is pleased, anything less is thinking, so judge
  // 2 with 3 stars gives judge_2_pleased.
  const char* mood = stars >= kHappyFrom ? "happy" : stars >= kPleasedFrom ? "pleased" : "thinking";
  return "judge_" + std::to_string(judge) + "_" + mood;
}

const Theme* FashionShow::theme() const {
  const auto& themes = Content::Get().themes();
  // themeIndex_ is -1 until Start has drawn a theme, so null means there is no show to run; Walk
  // and the methods that fill, dress and judge stop on it.
  if (themeIndex_ < 0 || static_cast<size_t>(themeIndex_) >= themes.size()) return nullptr;
  return &themes[static_cast<size_t>(themeIndex_)];
}

void FashionShow::Start() {
  if (!inShow) return;
  const auto& themes = Content::Get().themes();
  if (themes.empty()) return;
  themeIndex_ = Eng().random().Range(0, static_cast<int>(themes.size()));
  // The walk takes the done button's place; a show keeps no looks.
  Show(doneButton, false);
  Show(archiveButton, false);
  FillThemeCard();
  Show(themeCard, true);
}

void FashionShow::FillThemeCard() {
  const Theme* t = theme();
  if (!t) return;
  const Content& content = Content::Get();
  SetWords(themeNameText, Words::Key(t->name));
  SetWords(themeHintText, Words::Key(t->hint));
  SetPicture(themePicture, ThemePicture(content.catalogue(), *t));
  // Theme::likes needs at least as many entries as likePictures; an entry without a category gives
  // an empty sprite.
  for (size_t k = 0; k < likePictures.size(); ++k)
    SetPicture(likePictures[k], LikePicture(content, *t, t->likes[k]));
  // This is the best from earlier shows: ToPodium keeps a new ribbon later, and the card is filled
  // only in Start.
  const ShowRibbon best = ShowRibbons::Load().Best(t->tag);
  SetPicture(bestRibbonPicture, content.Ui("ribbon_" + std::string(RibbonName(best))));
  SetWords(bestRibbonText, BestRibbonWords(best));
}

void FashionShow::ThemeCard(int index) {
  OpenOrClose(themeCard, index);
}

void FashionShow::Walk() {
  // A second tap must not get through: it would draw new rivals and start another runway coroutine
  // over the first.
  if (!inShow || walked_ || !theme()) return;
  walked_ = true;
  PlaySound(&SoundManager::LetsPlay);
  if (ButtonScript* s = screen.get()) {
    Show(s->buttons, false);
    Show(s->allScrollers, false);
    Show(s->coinsBar, false);
    Show(s->gemsBar, false);
  }
  Show(themeCard, false);
  // Rivals come first because JudgeModels reads rivalLooks_. Both finish before the coroutine
  // starts, so the placing is settled before the first step on the runway.
  DressRivals();
  JudgeModels();
  StartCoroutine(RunwayWalk());
}

void FashionShow::DressRivals() {
  DressUp* dress = dressup.get();
  const Theme* t = theme();
  if (!dress || !t) return;
  engine::Random& random = Eng().random();
  const Catalogue& catalogue = Content::Get().catalogue();
  for (size_t k = 0; k < rivals.size(); ++k) {
    rivalLooks_[k] =
        DressRival(catalogue, *t, k == 0 ? RivalLevel::easy : RivalLevel::harder, random);
    for (const WornItem& item : rivalLooks_[k]) {
      // Skin is no picture in a slot: it tints the rival's body parts with a colour from the
      // dress-up controller's list, and an index past its end leaves them as they are.
      if (item.category == C::skin) {
        if (static_cast<size_t>(item.index) < dress->skinColors.size())
          TintBody(rivals[k].bodyParts, dress->skinColors[static_cast<size_t>(item.index)]);
        continue;
      }
      WearItem(rivals[k].slots, *dress, item.category, item.index, TrousersRule::untouched,
               item.colour);
    }
  }
  // Two different names of the opponent's.
  const int first = random.Range(0, VsAnimPlay::kNameCount);
  // Drawn from one name fewer, then moved past the first: with first at 2, a draw of 0 or 1 stays,
  // 2 becomes 3 and 3 becomes 4, so 2 cannot come up again.
  int second = random.Range(0, VsAnimPlay::kNameCount - 1);
  if (second >= first) ++second;
  rivalNames_ = {std::string(VsAnimPlay::NameText(static_cast<VsAnimPlay::Name>(first))),
                 std::string(VsAnimPlay::NameText(static_cast<VsAnimPlay::Name>(second)))};
}

void FashionShow::JudgeModels() {
  const Theme* t = theme();
  DressUp* dress = dressup.get();
  if (!t || !dress) return;
  const Catalogue& catalogue = Content::Get().catalogue();
  // Kept as of this moment: ShowNotes later finds the worn items of the notes in it by index, so
  // it must stay the list that was judged.
  playerLook_ = dress->WornItems();
  // Walk order, the same as in the models arrays of RunwayWalk and ShowPodium; a change in one
  // must be made in all three.
  const std::array<std::vector<WornItem>, kModelCount> looks = {rivalLooks_[0], playerLook_,
                                                                rivalLooks_[1]};
  std::array<int, kModelCount> stars{};
  for (int m = 0; m < kModelCount; ++m) {
    verdicts_[m] = JudgeLook(ShowItemsOf(catalogue, looks[m]), *t);
    for (const Verdict& v : verdicts_[m]) stars[m] += v.stars;
  }
  // placing_ lists models by place, and PlaceOf finds the place of one model: with {2, 1, 0} the
  // child, model 1, is at place 1 and gets the second entry of kPrizes.
  placing_ = PlaceModels(stars, kPlayerModel);
  ribbon_ = kPrizes[static_cast<size_t>(PlaceOf(placing_, kPlayerModel))].ribbon;
}

engine::Routine FashionShow::RunwayWalk() {
  Show(runway, true);
  const ButtonScript* s = screen.get();
  const std::array<Object, kModelCount> models = {rivals[0].root, s ? s->character : Object(),
                                                  rivals[1].root};
  for (const Object& model : models)
    if (GameObject* g = model.get()) {
      // ModelWalk starts from the position it finds, so all three are set at the entry before the
      // first one moves.
      g->localPosition = InPlane(kRunwayEntryAt);
      g->localScale = {kRunwayScale, kRunwayScale, kRunwayScale};
      g->SetActive(true);
    }
  for (int m = 0; m < kModelCount; ++m) {
    // Awaited, so the models go one at a time: each takes 1.4 + 0.5 + 0.72 + 0.2 + 0.8 s, about
    // 3.6 s in all. An empty model is passed over without a wait.
    if (GameObject* g = models[m].get()) co_await ModelWalk(*g, m);
    if (m == kPlayerModel) MarkThePlayer();
  }
  Show(judgeScores, true);
  for (int j = 0; j < kJudgeCount; ++j) {
    ShowVerdict(judges[j], j, verdicts_[kPlayerModel][j]);
    PlayCheer(kCheerSparkle);
    co_await Wait(kJudgeRevealSeconds);
  }
  // walked_ is already true during the walk, so ToPodium would not refuse an early call; it is the
  // button's late appearance that puts the podium after the judges.
  Show(podiumButton, true);
}

engine::Routine FashionShow::ModelWalk(GameObject& model, int line) {
  // She only moves and mirrors (her pictures keep their size, so nothing is
  // drawn afresh): in to the front, a turn away and back, a little hop for
  // her pose under the flashes, then to her place on the line.
  Object m(&model);
  // The coroutine runs over many frames, so the model is reached through m and tested again after
  // each wait; if she is gone the waits still run and the show keeps its timing.
  engine::Tweens& tweens = Eng().tweens();
  const float s = kRunwayScale;
  // Her steps: a little bounce on each, from the entry to the front.
  const engine::Vec2 from{model.localPosition.x, model.localPosition.y};
  for (int step = 1; step <= kWalkSteps; ++step) {
    const float t = static_cast<float>(step) / kWalkSteps;
    // Steps 1, 3 and 5 end 14 units high, steps 2 and 4 on the straight path. The last step never
    // bounces, so she arrives exactly at kRunwayPoseAt, even with an odd step count.
    const float bounce = step < kWalkSteps && step % 2 ? kStepBounce : 0;
    const engine::Vec2 to{from.x + (kRunwayPoseAt.x - from.x) * t,
                          from.y + (kRunwayPoseAt.y - from.y) * t + bounce};
    if (m) tweens.LocalMove(*m, InPlane(to), kWalkInSeconds / kWalkSteps);
    co_await Wait(kWalkInSeconds / kWalkSteps);
  }
  // A negative x scale mirrors her; the second pass restores the plain facing, so she poses and
  // goes to her place unmirrored.
  for (float facing : {-s, s}) {
    if (m) m->localScale = {facing, s, s};
    co_await Wait(kTurnSeconds);
  }
  const engine::Vec2 up{kRunwayPoseAt.x, kRunwayPoseAt.y + kPoseHop};
  if (m) tweens.LocalMove(*m, InPlane(up), kPoseSeconds);
  PlayCheer(kCheerYay);
  if (engine::ui::ParticleEffect* sparkles = cheer.get()) {
    sparkles->gameObject().SetActive(true);
    sparkles->Play();
  }
  // The flashes take 3 x 2 x 0.12 = 0.72 s, longer than the 0.2 s rise, so the hop up has ended
  // before the move down starts.
  co_await Flashes();
  if (m) tweens.LocalMove(*m, InPlane(kRunwayPoseAt), kPoseSeconds);
  co_await Wait(kPoseSeconds);
  if (m) tweens.LocalMove(*m, InPlane(kRunwayLineAt[line]), kToLineSeconds);
  co_await Wait(kToLineSeconds);
}

engine::Routine FashionShow::Flashes() {
  for (int k = 0; k < kFlashes; ++k) {
    PlayCheer(kCheerShutter);
    Show(flash, true);
    co_await Wait(kFlashSeconds);
    Show(flash, false);
    co_await Wait(kFlashSeconds);
  }
}

void FashionShow::MarkThePlayer() {
  const SaveData* save = SaveData::Instance.get();
  const auto& avatars = Content::Get().avatars();
  // A missing save or an index outside the avatars leaves the marker's picture as it was; the
  // marker shows all the same.
  if (Image* avatar = playerAvatar.get();
      avatar && save && save->SelectedAvatar >= 0 &&
      static_cast<size_t>(save->SelectedAvatar) < avatars.size())
    avatar->sprite = avatars[static_cast<size_t>(save->SelectedAvatar)];
  Show(playerMarker, true);
}

void FashionShow::ShowVerdict(const JudgeView& view, int judge, const Verdict& verdict) const {
  if (Image* face = view.face.get())
    face->sprite = Content::Get().Ui(JudgeFace(judge, verdict.stars));
  if (engine::ui::Text* stars = view.starsText.get()) ShowWords(*stars, StarsLine(verdict.stars));
  if (engine::ui::Text* reason = view.reasonText.get()) ShowWords(*reason, verdict.reason);
  if (Image* tip = view.tip.get()) {
    const Content& content = Content::Get();
    const Theme* t = theme();
    tip->sprite = !verdict.picture.empty() ? content.Ui(verdict.picture)
                  : t                      ? ThemePicture(content.catalogue(), *t)
                                           : engine::ui::Sprite();
  }
}

void FashionShow::ToPodium() {
  if (!walked_ || paid_) return;
  // Set before anything is paid, so a second tap stops at the guard above.
  paid_ = true;
  Show(judgeScores, false);
  Show(playerMarker, false);  // the podium names her
  ShowPodium();
  Show(showResultPanel, true);
  const int place = PlaceOf(placing_, kPlayerModel);
  PlayCheer(place == 0 ? kCheerFanfare : kCheerYay);
  // Her doll cheers a gold ribbon and smiles with a hop for the others.
  if (DressUp* dress = dressup.get())
    if (DollLife* life = dress->life.get())
      life->React(place == 0 ? DollLife::Reaction::win : DollLife::Reaction::itemOn);
  if (const Theme* t = theme()) ShowRibbons::Load().Keep(t->tag, ribbon_);
  if (ButtonScript* s = screen.get()) {
    Show(s->coinsBar, true);
    Show(s->gemsBar, true);
  }
  if (RewardScript* r = reward.get())
    r->StartCoroutine(r->addCoinAnim(kPrizes[static_cast<size_t>(place)].coins));
}

void FashionShow::ShowPodium() {
  const ButtonScript* s = screen.get();
  const std::array<Object, kModelCount> models = {rivals[0].root, s ? s->character : Object(),
                                                  rivals[1].root};
  engine::Tweens& tweens = Eng().tweens();
  for (int place = 0; place < kModelCount; ++place) {
    const int model = placing_[place];
    if (GameObject* g = models[model].get())
      tweens.LocalMove(*g, InPlane(kPodiumAt[place]), kToPodiumSeconds);
    int stars = 0;
    for (const Verdict& v : verdicts_[model]) stars += v.stars;
    const PlaceView& view = places[place];
    // rivalNames_ has no entry for the child: model 0 reads name 0 and model 2 reads name 1.
    if (model == kPlayerModel)
      SetWords(view.nameText, Say("contest.you"));
    else if (engine::ui::Text* name = view.nameText.get())
      name->text = rivalNames_[model == 0 ? 0 : 1];
    SetWords(view.starsText, Say("show.stars").With("stars", stars));
  }
  const int place = PlaceOf(placing_, kPlayerModel);
  SetPicture(ribbonPicture, Content::Get().Ui("ribbon_" + std::string(RibbonName(ribbon_))));
  SetWords(ribbonText, WonRibbonWords(ribbon_));
  SetWords(prizeText, Say("show.prize").With("coins", kPrizes[static_cast<size_t>(place)].coins));
  for (int j = 0; j < kJudgeCount; ++j) {
    ShowVerdict(whyJudges[j], j, verdicts_[kPlayerModel][j]);
    ShowNotes(whyJudges[j], verdicts_[kPlayerModel][j]);
  }
}

void FashionShow::ShowNotes(const JudgeView& view, const Verdict& verdict) const {
  const Content& content = Content::Get();
  for (size_t k = 0; k < view.notes.size(); ++k) {
    const NoteView& cell = view.notes[k];
    // The number of cells is fixed by the view, so spare cells are hidden and notes beyond the
    // last cell are not shown.
    const bool used = k < verdict.notes.size();
    Show(cell.cell, used);
    if (!used) continue;
    const JudgeNote& note = verdict.notes[k];
    // The category's own picture is the fallback; it stays when the note points to no worn item or
    // the item's index lies outside the catalogue.
    engine::ui::Sprite picture =
        content.Ui("category_" + std::string(kCategoryNames[static_cast<int>(note.category)]));
    if (note.worn >= 0 && static_cast<size_t>(note.worn) < playerLook_.size()) {
      const WornItem& item = playerLook_[static_cast<size_t>(note.worn)];
      const auto& items = content.catalogue().Items(item.category);
      if (static_cast<size_t>(item.index) < items.size())
        picture = items[static_cast<size_t>(item.index)].icon;
    }
    if (Image* icon = cell.icon.get()) {
      icon->sprite = picture;
      icon->color.a = note.good ? 1 : kFaintNote;
    }
    Show(cell.tick, note.good);
  }
}

void FashionShow::WhyPanel(int index) {
  OpenOrClose(whyPanel, index);
}

}  // namespace game
