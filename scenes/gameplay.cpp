#include "scenes/parts/scene_parts.h"
#include "scenes/scenes.h"

namespace scenes {

void BuildGamePlay(engine::GameObject& root) { BuildGamePlayScreen(root); }

}  // namespace scenes
