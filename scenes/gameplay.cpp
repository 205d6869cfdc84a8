#include "game/content/content.h"
#include "scenes/doll.h"
#include "scenes/kit.h"
#include "scenes/scenes.h"

namespace scenes {

void BuildGamePlay(engine::GameObject& root) {
  engine::GameObject& canvas = AddCanvas(root, {0.93f, 0.88f, 1.0f, 1});
  AddTitle(canvas, "Contest", 820);
  BuildDoll(canvas, "Character", game::Content::Get().catalogue(), {0, 160}, 0.55f, true);
}

}  // namespace scenes
