/*
 * Puts the dice, undo and redo buttons on the button bar and a DollHistory under the controllers.
 * The dice changes the doll directly, after telling the history to notice earlier changes, while
 * undo and redo go through the history alone. A small component on the bar reads the history every
 * update to set how faded the two buttons look.
 */
#include "scenes/parts/dice_and_undo.h"

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/particle_effect.h"
#include "game/dressup/dice.h"
#include "game/dressup/doll_history.h"
#include "game/menus/sound_manager.h"
#include "scenes/kit.h"

namespace scenes {

using engine::GameObject;
using engine::Ref;
using game::DollHistory;
using game::DressUp;
namespace ui = engine::ui;

namespace {

// The three buttons share this column at heights 520, 355 and 190: steps of 165, which leave 15
// between buttons of 150.
constexpr float kColumnX = 450;
constexpr float kButtonSize = 150;
constexpr float kFadedAlpha = 0.4f;

// Fades the undo and redo buttons while they have nothing to do.
class HistoryButtonLook : public engine::Component {
 public:
  Ref<DollHistory> history;
  Ref<ui::Image> undo, redo;
  // Only the alpha changes, so a faded button still takes taps; its handler then does nothing,
  // because Undo or Redo returns false.
  void Update() override {
    DollHistory* h = history.get();
    if (!h) return;
    if (ui::Image* i = undo.get()) i->color.a = h->CanUndo() ? 1.0f : kFadedAlpha;
    if (ui::Image* i = redo.get()) i->color.a = h->CanRedo() ? 1.0f : kFadedAlpha;
  }
};

void Sparkle(const Ref<DressUp>& dress) {
  if (!dress) return;
  if (ui::ParticleEffect* burst = dress->itemChangeParticle.get()) {
    // The burst's object may be inactive, so it is activated before playing.
    burst->gameObject().SetActive(true);
    burst->Play();
  }
}

}  // namespace

void BuildDiceAndUndo(GameObject& buttons, GameObject& controllers, DressUp& dress) {
  auto& history = controllers.AddChild("DollHistory").AddComponent<DollHistory>();
  history.dressup = &dress;
  Ref<DressUp> d(&dress);
  Ref<DollHistory> h(&history);
  AddArtButton(buttons, "DiceButton", {kColumnX, 520}, {kButtonSize, kButtonSize}, "icon_dice", "",
               [d, h] {
                 if (!d) return;
                 if (h) h->Notice();  // a change just before the dice stays a step of its own
                 game::RollDice(*d, engine::Engine::Current().random());
                 game::PlayCheer(6);
                 Sparkle(d);
               });
  // Makes the tap handler for either direction: step(true) undoes and step(false) redoes. Sound
  // and sparkle follow only when a step was really taken.
  auto step = [d, h](bool undo) {
    return [d, h, undo] {
      if (h && (undo ? h->Undo() : h->Redo())) {
        game::PlaySound(&game::SoundManager::SelectClick);
        Sparkle(d);
      }
    };
  };
  ui::Button& undo =
      AddArtButton(buttons, "UndoButton", {kColumnX, 355}, {kButtonSize, kButtonSize}, "icon_undo",
                   "", step(true), look::kPurple);
  ui::Button& redo =
      AddArtButton(buttons, "RedoButton", {kColumnX, 190}, {kButtonSize, kButtonSize}, "icon_redo",
                   "", step(false), look::kPurple);
  auto& looks = buttons.AddComponent<HistoryButtonLook>();
  looks.history = h;
  looks.undo = undo.gameObject().GetComponent<ui::Image>();
  looks.redo = redo.gameObject().GetComponent<ui::Image>();
}

}  // namespace scenes
