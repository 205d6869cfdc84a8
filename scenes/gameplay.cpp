#include <string>

#include "engine/audio/audio_source.h"
#include "engine/ui/builders.h"
#include "engine/ui/particle_effect.h"
#include "engine/ui/slider.h"
#include "game/content/content.h"
#include "game/content/language.h"
#include "game/contest/button_script.h"
#include "game/contest/contest_screen.h"
#include "game/contest/reward_script.h"
#include "game/contest/scoring_and_comparing.h"
#include "game/dressup/dress_up.h"
#include "game/dressup/dress_up_daily_reward.h"
#include "game/economy/coins_adder.h"
#include "game/menus/sound_manager.h"
#include "game/state/game_manager.h"
#include "game/state/save_data.h"
#include "game/state/tarvin_save_load.h"
#include "scenes/design_mode.h"
#include "scenes/doll.h"
#include "scenes/kit.h"
#include "scenes/parts/colour_panel.h"
#include "scenes/parts/contest_panels.h"
#include "scenes/parts/dice_and_undo.h"
#include "scenes/parts/doll_life.h"
#include "scenes/parts/flying_coins.h"
#include "scenes/parts/item_bar.h"
#include "scenes/parts/menu_panels.h"
#include "scenes/parts/menu_tables.h"
#include "scenes/parts/scene_parts.h"
#include "scenes/parts/score_explained_panel.h"
#include "scenes/parts/show_panels.h"
#include "scenes/parts/show_with.h"
#include "scenes/parts/start_action.h"
#include "scenes/scenes.h"

namespace scenes {

using engine::GameObject;
using engine::Ref;
using engine::Vec2;
using game::ButtonScript;
using game::DressUp;
using game::RewardScript;
namespace ui = engine::ui;

namespace {

// The words of the daily-gift popup: the day whose gift the tapped item is.
class DailyGiftDay : public engine::Component {
 public:
  Ref<DressUp> dress;
  Ref<ui::Text> text;

  void OnEnable() override {
    DressUp* d = dress.get();
    ui::Text* t = text.get();
    if (!d || !t) return;
    const int category = static_cast<int>(d->selectedItem);
    const auto* items = d->ItemList(category);
    int index = -1;
    for (size_t i = 0; items && i < items->size(); ++i)
      if ((*items)[i].get() == d->tempItem.get()) index = static_cast<int>(i);
    const auto& tiles = MenuTables::Get().tiles;
    for (size_t day = 0; day < tiles.size(); ++day) {
      const auto gift = static_cast<game::DailyRewardSelectedItem>(tiles[day].rewardItem);
      if (static_cast<int>(game::DressUpCategoryOf(gift)) == category && tiles[day].item == index) {
        game::ShowWords(*t, Say("unlock.daily_day").With("day", static_cast<int>(day) + 1));
        return;
      }
    }
    game::ShowWords(*t, Say("unlock.daily_text"));  // a gift of no tile: no day to name
  }
};

// The picture of the item a child tapped, on its unlock popup: she sees what
// she is about to unlock, whether or not she can read the words.
class UnlockedItemPicture : public engine::Component {
 public:
  Ref<DressUp> dress;
  Ref<ui::Image> picture;

  void OnEnable() override {
    DressUp* d = dress.get();
    ui::Image* p = picture.get();
    const game::ItemInfo* item = d ? d->tempItem.get() : nullptr;
    const ui::Image* icon = item ? item->itemIcon.get() : nullptr;
    if (p && icon) p->sprite = icon->sprite;
  }
};

// The tapped item on its tile, for an unlock popup: at the sizes of its
// button in the item row, whose pictures are made already.
void AddUnlockedItem(GameObject& popup, DressUp& dress, Vec2 at) {
  constexpr float kTile = 190, kIcon = 160;
  AddPicture(popup, "ItemTile", at, kTile, "item_button");
  auto& shown = popup.AddComponent<UnlockedItemPicture>();
  shown.dress = &dress;
  shown.picture = &AddPicture(popup, "ItemPicture", at, kIcon, "");
}

// The popups that unlock an item: the item, its price, buy and video buttons.
void BuildUnlockPopups(GameObject& canvas, ButtonScript& screen, DressUp& dress,
                       RewardScript& reward) {
  Ref<ButtonScript> s(&screen);
  Ref<DressUp> d(&dress);
  Ref<RewardScript> r(&reward);
  auto closer = [s](GameObject& popup) {
    Ref<GameObject> p(&popup);
    return [s, p] {
      if (s && p) s->disablePopup(*p);
    };
  };
  auto video = [r] {
    if (r) r->GetVideoReward(RewardScript::RewardType::selectionItem);
  };
  struct Buy {
    const char* name;
    game::Words title;
    const char* icon;
    DressUp::UnlockWith kind;
    Ref<GameObject> ButtonScript::*field;
    Ref<ui::Text> ButtonScript::*price;
  };
  const Buy buys[] = {
      {"ItemUnlockWithCoinOrVideoPopup", Say("unlock.coins"), "coin", DressUp::WithCoins,
       &ButtonScript::coinUnlockPopUp, &ButtonScript::coinUnlockPanelTxt},
      {"ItemUnlockWithGemsOrVideoPopup", Say("unlock.gems"), "gem", DressUp::WithGems,
       &ButtonScript::gemsUnlockPopUp, &ButtonScript::gemsUnlockPanelTxt}};
  for (const Buy& b : buys) {
    GameObject& popup = AddPopup(canvas, b.name, b.title, {860, 760});
    GameObject& panel = popup;
    AddUnlockedItem(panel, dress, {-200, 80});
    ui::AddImage(panel, "Icon", {30, 80}, {120, 120}, Art(b.icon)).acceptsTaps = false;
    screen.*b.price = &AddLabel(panel, "PriceText", {200, 80}, {220, 110}, "0", 80);
    DressUp::UnlockWith kind = b.kind;
    ui::Button& buy = AddArtButton(panel, "BuyButton", {-190, -190}, {340, 150}, "button_wide",
                                   Say("common.buy"), [d, kind] {
                                     if (d) d->ItemsUnlockWithCoins(kind);
                                   });
    SetButtonIcon(buy, b.icon);  // what it is paid with
    AddArtButton(panel, "VideoButton", {190, -190}, {340, 150}, "button_wide_blue",
                 Say("common.video"), video, look::kPurple);
    AddCloseButton(popup, closer(popup));
    screen.*b.field = &popup;
  }
  {
    GameObject& popup =
        AddPopup(canvas, "ItemUnlockWithVideoPopup", Say("unlock.video"), {860, 720});
    AddUnlockedItem(popup, dress, {-150, 60});
    AddLockedPicture(popup, {120, 60}, "glyph_play");
    AddArtButton(popup, "VideoButton", {0, -190}, {420, 160}, "button_wide_blue",
                 Say("common.video"), video, look::kPurple);
    AddCloseButton(popup, closer(popup));
    screen.videoUnlockPopUp = &popup;
  }
  {
    GameObject& popup =
        AddPopup(canvas, "ItemUnlockFromDailyRewardPopup", Say("unlock.daily"), {860, 720});
    AddUnlockedItem(popup, dress, {-130, 70});
    AddPicture(popup, "Picture", {130, 70}, 140, "glyph_calendar");
    ui::Text& text = AddLabel(popup, "Text", {0, -180}, {700, 160}, Say("unlock.daily_text"), 44,
                              look::kInk, false);
    text.wrap = true;
    auto& day = popup.AddComponent<DailyGiftDay>();
    day.dress = &dress;
    day.text = &text;
    AddCloseButton(popup, closer(popup));
    screen.itemUnlockDailyRewardPopUp = &popup;
  }
  const std::pair<const char*, Ref<GameObject> ButtonScript::*> notEnough[] = {
      {"CoinNotEnoughPopup", &ButtonScript::enoughCoinPopUp},
      {"GemsNotEnoughPopup", &ButtonScript::enoughGemsPopUp}};
  // The shop opens over the screen from a "not enough" notice; closing it
  // goes back to the popup of the item that was tapped.
  GameObject& shop = BuildShop(canvas, reward, nullptr);  // its close is bound below
  Ref<GameObject> shopPanel(&shop);
  shop.Find("CloseButton")->GetComponent<ui::Button>()->AddListener([shopPanel, d] {
    if (shopPanel) shopPanel->SetActive(false);
    if (d) d->ReopenUnlockPopUp();
  });
  for (const auto& [name, field] : notEnough) {
    bool coins = std::string(name) == "CoinNotEnoughPopup";
    GameObject& popup =
        AddPopup(canvas, name, coins ? Say("play.not_enough_coins") : Say("common.not_enough_gems"),
                 {820, 760});
    AddLockedPicture(popup, {-30, 140}, coins ? "coin" : "gem");
    AddLabel(popup, "Text", {0, -40}, {680, 150},
             coins ? Say("play.earn_coins") : Say("play.get_gems"), 44, look::kInk, false)
        .wrap = true;
    AddArtButton(popup, "OkButton", {-190, -250}, {340, 150}, "button_wide_green", Say("common.ok"),
                 closer(popup), engine::Color::White());
    Ref<GameObject> notice(&popup);
    AddArtButton(popup, "GoToShopButton", {190, -250}, {340, 150}, "button_wide",
                 Say("play.to_shop"), [notice, shopPanel] {
                   if (notice) notice->SetActive(false);
                   if (shopPanel) shopPanel->SetActive(true);
                 });
    AddCloseButton(popup, closer(popup));
    screen.*field = &popup;
  }
  {
    GameObject& popup = AddPopup(canvas, "ResetItemsPopup", Say("play.reset"), {820, 600});
    AddPicture(popup, "Picture", {0, 50}, 130, "glyph_reset");
    AddArtButton(popup, "ConfirmButton", {0, -120}, {380, 150}, "button_wide", Say("common.yes"),
                 [s] {
                   if (s) s->Retry(ButtonScript::ResetLook);
                 });
    AddCloseButton(popup, closer(popup));
    screen.itemsResetPopUp = &popup;
  }
  {
    GameObject& popup =
        AddPopup(canvas, "VideoNotAvailablePopup", Say("common.no_video"), {820, 560});
    AddPicture(popup, "Picture", {0, 40}, 120, "glyph_play").color.a = 0.5f;
    AddLabel(popup, "Text", {0, -130}, {680, 120}, Say("play.try_later"), 44, look::kInk, false);
    screen.videoAdNotAvailablePopUp = &popup;
  }
}

// The screen's controllers, each handed the ones it works with.
struct GamePlayControllers {
  GameObject& object;  // "Controllers", shown throughout
  DressUp& dress;
  ButtonScript& screen;
  game::ScoringAndComparing& sheet;
  RewardScript& reward;
  game::VsAnimPlay& versus;
  game::ArchivePanels& archive;
};

GamePlayControllers AddControllers(GameObject& root) {
  GameObject& controllers = root.AddChild("Controllers");
  auto& dress = controllers.AddChild("DressUp").AddComponent<DressUp>();
  GameObject& screenObject = controllers.AddChild("ButtonScript");
  auto& screen = screenObject.AddComponent<ButtonScript>();
  auto& sheet =
      controllers.AddChild("ScoringAndComparing").AddComponent<game::ScoringAndComparing>();
  auto& reward = controllers.AddChild("RewardScript").AddComponent<RewardScript>();
  // The versus intro sits on an object shown from the start, so that its
  // reload of the save happens in the first frame and never between the
  // contest's count of the match and the save that follows it.
  auto& versus = controllers.AddChild("VsAnimPlay").AddComponent<game::VsAnimPlay>();
  auto& archive = controllers.AddChild("ArchivePanels").AddComponent<game::ArchivePanels>();
  // Each controller is handed the ones it works with.
  auto& view = screenObject.AddComponent<game::ContestScreen>();
  view.buttons = &screen;
  view.sheet = &sheet;
  view.reward = &reward;
  dress.screen = &view;
  screen.dressup = &dress;
  screen.versus = &versus;
  screen.scoring = &sheet;
  sheet.dressup = &dress;
  sheet.screen = &screen;
  sheet.reward = &reward;
  reward.screen = &screen;
  reward.dressup = &dress;
  return {controllers, dress, screen, sheet, reward, versus, archive};
}

// Background, tint, the scoring stage (returned), the show's runway and
// rivals (into `runway`) and the two dolls.
GameObject& BuildBackgroundAndDolls(GameObject& canvas, const game::Catalogue& c,
                                    const GamePlayControllers& k, bool inShow,
                                    RunwayContent& runway) {
  DressUp& dress = k.dress;
  ButtonScript& screen = k.screen;
  ui::Image& bg = AddBackground(
      canvas, "bg", dress.bgSprites.empty() ? ui::Sprite() : dress.bgSprites[0], look::kRoomTint);
  ui::Image& tint = ui::AddBox(canvas, "ColorImage", {0, 0}, kCanvasSize, look::kClear);
  tint.acceptsTaps = false;
  screen.colorImage = &tint;

  GameObject& stage = AddScoringStage(canvas);
  runway = AddRunway(canvas, c, inShow);

  BuiltDoll opponent =
      BuildDoll(canvas, "OpponentCharacter", c, game::kOpponentWaitingAt, game::kDollScale, false);
  static_cast<game::DollSlots&>(dress.opponentElement) = opponent.slots;
  dress.oppo_bodyParts = opponent.bodyParts;
  screen.oppo_Character = opponent.root;
  BuiltDoll player =
      BuildDoll(canvas, "Character", c, game::kPlayerDressingAt, game::kDollScale, true);
  static_cast<game::DollSlots&>(dress) = player.slots;
  dress.life = &AddDollLife(player, c);
  dress.bg = &bg;  // the screen background is the player's bg slot
  dress.bodyParts = player.bodyParts;
  screen.character = player.root;
  dress.itemChangeParticle = AddBurst(canvas, "ItemChangeParticle", game::kPlayerDressingAt, 14)
                                 .GetComponent<ui::ParticleEffect>();
  return stage;
}

// The wallet bars, the coin bar (returned) with the counter that pays earned
// coins into the wallet.
GameObject& BuildWalletBars(GameObject& canvas, const GamePlayControllers& k) {
  ButtonScript& screen = k.screen;
  RewardScript& reward = k.reward;
  ui::Text* coinsText = nullptr;
  ui::Text* gemsText = nullptr;
  GameObject& coinsBar =
      AddWalletBar(canvas, "CoinsBar", {-340, 880}, "coin", "CoinsText", &coinsText);
  GameObject& gemsBar = AddWalletBar(canvas, "GemsBar", {340, 880}, "gem", "GemsText", &gemsText);
  screen.coinsBar = &coinsBar;
  screen.gemsBar = &gemsBar;
  reward.coinTxt = coinsText;
  reward.gemsTxt = gemsText;
  auto& adder = coinsBar.AddComponent<game::CoinsAdder>();
  adder.coins = coinsText;
  reward.coinsAdder = &adder;
  gemsBar.AddComponent<game::GemsAdder>().gems = gemsText;
  return coinsBar;
}

// Dressing: the category bar and the item scrollers.
void BuildDressing(GameObject& canvas, const game::Catalogue& c, const GamePlayControllers& k) {
  DressUp& dress = k.dress;
  GameObject& allScrollers = AddLayer(canvas, "AllScrollers");
  k.screen.allScrollers = &allScrollers;
  BuildItemBar(allScrollers, c, dress);
  Ref<DressUp> d(&dress);
  // After the dress-up controller has collected every scroller's items, only
  // the skin scroller stays in view.
  k.object.AddChild("FirstScroller").AddComponent<StartAction>().action = [d] {
    if (!d) return;
    for (int cat = 1; cat < game::kCategoryCount; ++cat)
      if (GameObject* g = d->scrollers[cat].get()) g->SetActive(false);
    // A daily gift the child chose to wear: its category opens and she wears it.
    game::GameManager* manager = PersistentGameManager();
    if (!manager || manager->wearCategory < 0) return;
    const int category = manager->wearCategory, index = manager->wearIndex;
    manager->wearCategory = manager->wearIndex = -1;
    d->SelectedCatagory(category);
    d->SelectItem(index);
  };
}

// The tint buttons and the tint's strength, on the button bar.
void BuildTints(GameObject& buttons, ButtonScript& screen) {
  Ref<ButtonScript> s(&screen);
  // The tints, two by two below the side buttons and above the item bar.
  for (int i = 0; i < game::kTintPresetCount; ++i) {
    engine::Color colour = game::TintPreset(i);
    colour.a = 1;
    ui::Button& swatch = AddArtButton(
        buttons, "TintButton" + std::to_string(i),
        {-470 + (i % 2) * 130.0f, -60 - (i / 2) * 130.0f}, {120, 120}, "tint_swatch", "",
        [s, i] {
          if (s) s->ColorChange(i);
        },
        colour);
    ui::AddImage(swatch.gameObject(), "Colour", {0, 0}, {92, 92}, Art("tint_swatch"), colour)
        .acceptsTaps = false;
  }
  // The tint's strength, across the wall above the doll's head: the floor
  // under her feet stays clear in every room. A finger grabs it anywhere in
  // its tall box; the drop before it says it tints, faint at the left and
  // strong at the right.
  ui::Image& grab = ui::AddBox(buttons, "TintSlider", {0, 750}, {520, 120}, look::kClear);
  GameObject& sliderObject = grab.gameObject();
  auto& slider = sliderObject.AddComponent<ui::Slider>();
  ui::AddBox(sliderObject, "Track", {0, 0}, {520, 36}, look::kSliderTrack).acceptsTaps = false;
  ui::Image& fill = ui::AddBox(sliderObject, "Fill", {0, 0}, {520, 36}, look::kPink);
  fill.acceptsTaps = false;
  slider.fill = &fill;
  slider.handle = &ui::AddBox(sliderObject, "Handle", {0, 0}, {48, 96}, look::kInk).gameObject();
  slider.handle->GetComponent<ui::Image>()->acceptsTaps = false;
  for (int strong = 0; strong < 2; ++strong) {
    ui::Image& drop =
        ui::AddImage(sliderObject, strong ? "StrongTint" : "FaintTint",
                     {strong ? 305.0f : -305.0f, 0}, {strong ? 76.0f : 56.0f, 90},
                     Art("glyph_tint"), strong ? engine::Color::White() : look::kFaint);
    drop.acceptsTaps = false;
    drop.preserveAspect = true;
  }
  slider.SetValueWithoutNotify(0.5f);
  screen.colorSlider = &slider;
}

// The button bar: done, the side buttons, dice and undo, spin, home, tints.
void BuildButtonBar(GameObject& canvas, const GamePlayControllers& k) {
  ButtonScript& screen = k.screen;
  Ref<DressUp> d(&k.dress);
  Ref<ButtonScript> s(&screen);
  Ref<game::ArchivePanels> a(&k.archive);
  GameObject& buttons = AddLayer(canvas, "Buttons");
  screen.buttons = &buttons;
  AddArtButton(buttons, "DoneButton", {430, -330}, {190, 190}, "icon_done", "", [s] {
    if (s) s->preview();
  });
  const struct {
    const char* name;
    const char* art;
    std::function<void()> action;
  } side[] = {
      {"TakeOffButton", "icon_takeoff",
       [d] {
         if (d) d->UnEquip();
       }},
      {"ResetButton", "icon_reset",
       [s] {
         if (s) s->OnResetPopUp();
       }},
      {"FlipButton", "icon_flip",
       [s] {
         if (s) s->FlipCharacter();
       }},
      {"ArchiveButton", "icon_archive",
       [a] {
         if (a) a->ArchivesPanel(0);
       }},
  };
  for (int i = 0; i < 4; ++i) {
    ui::Button& b = AddArtButton(buttons, side[i].name, {-450, 600 - i * 165.0f}, {150, 150},
                                 side[i].art, "", side[i].action, look::kPurple);
    if (i == 3) screen.archivesBtn = &b.gameObject();
  }
  BuildDiceAndUndo(buttons, k.object, k.dress);
  AddArtButton(
      buttons, "SpinPanelButton", {450, 730}, {150, 150}, "icon_spin", "",
      [s] {
        if (s) s->SpinPanel(game::OpenPanel);
      },
      look::kPurple);
  // Escape goes home from dressing too.
  AddArtButton(
      buttons, "HomeButton", {0, 880}, {130, 130}, "icon_home", "",
      [s] {
        if (s) s->NextScene("MainMenu");
      },
      look::kPurple)
      .back = true;
  BuildTints(buttons, screen);
}

// Submitting a look.
void BuildSubmitPopup(GameObject& canvas, ButtonScript& screen) {
  Ref<ButtonScript> s(&screen);
  GameObject& submit = AddPopup(canvas, "SubmitPopup", Say("play.ready"), {860, 640});
  AddPicture(submit, "Picture", {0, 40}, 150, "glyph_contest");
  AddArtButton(submit, "SubmitButton", {180, -150}, {340, 150}, "button_wide", Say("play.go"), [s] {
    if (s) s->startBattle();
  });
  AddArtButton(
      submit, "BackButton", {-180, -150}, {340, 150}, "button_wide", Say("common.back"),
      [s] {
        if (s) s->Retry(ButtonScript::BackToDressing);
      },
      look::kPurple)
      .back = true;
  screen.submitPopUp = &submit;
}

// The contest's panels, the coins it pays flying to `coinsBar`, and the
// scoring stage shown with its scoring panel.
void BuildContest(GameObject& canvas, const GamePlayControllers& k, GameObject& stage,
                  GameObject& coinsBar) {
  DressUp& dress = k.dress;
  ButtonScript& screen = k.screen;
  game::CoinBar& coinBar = AddFlyingCoins(canvas, coinsBar);
  Ref<game::CoinBar> bar(&coinBar);
  dress.onCoinsSpent = [bar](GameObject& item) {
    if (bar) bar->SpendCoin_withAnimation(item);
  };
  BuildContestPanels(canvas, screen, dress, k.sheet, k.reward, k.versus, coinBar);
  screen.scoringPanel->AddComponent<ShowWith>().companions.emplace_back(&stage);
  BuildScoreExplainedPanel(canvas, *screen.levelCompletePanel, k.sheet, dress);
}

}  // namespace

void BuildGamePlay(GameObject& root) {
  const game::Catalogue& c = game::Content::Get().catalogue();

  // The save components and the sound player come first: the controllers
  // below reload the save before their first frame.
  AddSaveComponents(root);
  AddSoundManager(root);
  AddGrownUpCheck(root);

  GameObject& canvas = AddCanvas(root);
  const GamePlayControllers k = AddControllers(root);
  scenes::FillItemSprites(c, k.dress);
  // A show is the running game's: the persistent game manager says so.
  const game::GameManager* manager = PersistentGameManager();
  const bool inShow = manager && manager->inShow;
  RunwayContent runway;
  GameObject& stage = BuildBackgroundAndDolls(canvas, c, k, inShow, runway);
  GameObject& coinsBar = BuildWalletBars(canvas, k);
  BuildDressing(canvas, c, k);
  BuildButtonBar(canvas, k);
  if (GameObject* buttons = k.screen.buttons.get())
    BuildColourPanel(*buttons, k.object, c, k.dress);
  Ref<ButtonScript> s(&k.screen);
  // The spin machine of SpinPanelButton, the main menu's own; it pays
  // through this screen's reward controller.
  k.screen.spinPanel = &BuildSpinMachine(canvas, k.reward, [s] {
    if (s) s->SpinPanel(game::ClosePanel);
  });
  BuildSubmitPopup(canvas, k.screen);
  BuildContest(canvas, k, stage, coinsBar);
  BuildUnlockPopups(canvas, k.screen, k.dress, k.reward);
  game::PhotoStudio& studio = BuildDesignPanels(canvas, k.object, k.screen, k.archive);
  BuildShow(canvas, k.object, inShow, k.screen, k.dress, k.reward, runway, studio);
  // The doll holds her breath under a shaded panel, and twirls for a look
  // stored once the archive over her closes.
  if (game::DollLife* life = k.dress.life.get()) CoverWithShadedPopups(*life, canvas);
  // The coins fly over every panel.
  if (GameObject* pool = canvas.Find("CoinHandler")) pool->SetAsLastSibling();
}

}  // namespace scenes
