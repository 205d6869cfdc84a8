#include "game/state/loading.h"

#include "scenes/kit.h"
#include "scenes/scenes.h"

namespace scenes {

void BuildLoading(engine::GameObject& root) {
  engine::GameObject& canvas = AddCanvas(root);
  AddBackground(canvas, "Background", {});
  AddLabel(canvas, "LoadingText", {0, 600}, {900, 120}, Say("game.loading"), 72);
  canvas.AddComponent<game::Loading>().Bar = &AddProgressBar(canvas, -560);
}

}  // namespace scenes
