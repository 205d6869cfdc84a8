#include "engine/ui/builders.h"
#include "game/ads/consent_management_system.h"
#include "game/state/game_manager.h"
#include "scenes/kit.h"
#include "scenes/scenes.h"

namespace scenes {

namespace ui = engine::ui;

namespace {

// Before the consent form: a grown-up is asked for, and a child alone goes
// on with "Not now". A picture beside each answer for a child who cannot
// read yet: the lock of the grown-up check, the play arrow of the game.
engine::GameObject& AddGrownUpPanel(engine::GameObject& canvas,
                                    engine::Ref<game::ConsentManagementSystem> gate) {
  engine::GameObject& panel =
      AddPopup(canvas, "ConsentGrownUpPanel", Say("consent.title"), {900, 1000});
  ui::Text& ask = AddLabel(panel, "ConsentAskText", {0, 150}, {780, 400}, Say("consent.ask"), 48,
                           look::kInk, false);
  ask.wrap = true;
  struct Answer {
    const char* name;
    game::Words words;
    const char* icon;
    const char* art;
    float y;
    void (game::ConsentManagementSystem::*action)();
  };
  const Answer answers[] = {
      {"ConsentGrownUpButton", Say("consent.grownup"), "icon_lock", "button_wide", -170,
       &game::ConsentManagementSystem::AskGrownUp},
      {"ConsentNotNowButton", Say("consent.notnow"), "icon_play", "button_wide_green", -350,
       &game::ConsentManagementSystem::NotNow},
  };
  for (const Answer& a : answers) {
    ui::AddImage(panel, std::string(a.name) + "Icon", {-300, a.y}, {120, 120}, Art(a.icon))
        .acceptsTaps = false;
    auto action = a.action;
    AddArtButton(panel, a.name, {80, a.y}, {560, 150}, a.art, a.words, [gate, action] {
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
  DrawPicturesWhenReady(canvas);
  // The service's form speaks the language the game shows.
  game::ConsentManagementSystem::SetFormTexts();
}

}  // namespace scenes
