#include "game/state/splash.h"

#include "scenes/advert_facade.h"
#include "scenes/kit.h"
#include "scenes/scenes.h"

namespace scenes {

void BuildSplash(engine::GameObject& root) {
  engine::GameObject& canvas = AddCanvas(root);
  AddBackground(canvas, "Background", {});
  AddTitle(canvas, Say("game.title"), 420);
  canvas.AddComponent<game::splash>().Bar = &AddProgressBar(canvas, -720);
  AddAdvertFacade(root);
}

}  // namespace scenes
