#include "scenes/parts/scene_parts.h"
#include "scenes/scenes.h"

namespace scenes {

void BuildMainMenu(engine::GameObject& root) { BuildMainMenuScreen(root); }

}  // namespace scenes
