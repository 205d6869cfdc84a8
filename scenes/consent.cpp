#include "engine/ui/builders.h"
#include "game/ads/consent_management_system.h"
#include "game/state/game_manager.h"
#include "scenes/kit.h"
#include "scenes/scenes.h"

namespace scenes {

namespace ui = engine::ui;

namespace {

// Before the consent form: a grown-up is asked for, and a child alone goes
// on with "Not now". The kit puts a picture before each answer's words for
// a child who cannot read yet: the lock of the grown-up check, the play
// arrow of the game.
engine::GameObject& AddGrownUpPanel(engine::GameObject& canvas,
                                    engine::Ref<game::ConsentManagementSystem> gate) {
  engine::GameObject& panel =
      AddPopup(canvas, "ConsentGrownUpPanel", Say("consent.title"), {900, 1160});
  // The panel's own picture: the lock a grown-up opens.
  ui::AddImage(panel, "Picture", {0, 290}, {150, 150}, Art("icon_lock")).acceptsTaps = false;
  ui::Text& ask = AddLabel(panel, "ConsentAskText", {0, 80}, {780, 240}, Say("consent.ask"), 44,
                           look::kInk, false);
  ask.wrap = true;
  struct Answer {
    const char* name;
    game::Words words;
    const char* art;
    float y;
    void (game::ConsentManagementSystem::*action)();
  };
  const Answer answers[] = {
      {"ConsentGrownUpButton", Say("consent.grownup"), "button_wide", -160,
       &game::ConsentManagementSystem::AskGrownUp},
      {"ConsentNotNowButton", Say("consent.notnow"), "button_wide_green", -410,
       &game::ConsentManagementSystem::NotNow},
  };
  for (const Answer& a : answers) {
    auto action = a.action;
    AddArtButton(panel, a.name, {0, a.y}, {600, 240}, a.art, a.words, [gate, action] {
      if (gate) (gate.get()->*action)();
    });
  }
  return panel;
}

}  // namespace

void BuildConsent(engine::GameObject& root) {
  root.AddChild("GameManager").AddComponent<game::GameManager>();
  AddSaveNotice(root);
  AddGrownUpCheck(root);
  engine::GameObject& canvas = AddCanvas(root);
  // The pictures come a few frames late, so that the game's first frame comes
  // at once; their rasters are then ready for the first loading screen.
  AddBackdrop(canvas, "Background", Art("splash_back"));
  AddLogo(canvas, 600);
  AddLabel(canvas, "WaitingText", {0, -100}, {900, 120}, Say("game.waiting"), 64, look::kInk,
           false);
  auto& gate = canvas.AddComponent<game::ConsentManagementSystem>();
  gate.grownUpPanel = &AddGrownUpPanel(canvas, &gate);
  // The service's form speaks the language the game shows.
  game::ConsentManagementSystem::SetFormTexts();
}

}  // namespace scenes
