#include "game/ads/consent_management_system.h"
#include "game/state/game_manager.h"
#include "scenes/kit.h"
#include "scenes/scenes.h"
#include "services/consent_service.h"

namespace scenes {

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
  DrawPicturesWhenReady(canvas);
  // The service's form speaks the language the game shows.
  services::consent::ConsentForm::SetTexts({Say("consent.title").Text(), Say("consent.body").Text(),
                                            Say("consent.accept").Text(),
                                            Say("consent.decline").Text()});
  canvas.AddComponent<game::ConsentManagementSystem>();
}

}  // namespace scenes
