#pragma once
#include "engine/core/game_object.h"
#include "game/media/take_screenshot.h"
#include "game/studio/photo_studio.h"

namespace scenes {

// The photo studio over the gameplay screen (hidden): the photo (a backdrop,
// the look's doll in each arm pose, a frame, the stickers placed) under the
// buttons that choose them, and the shelf of backdrops, stickers and frames.
// Its controller goes on `controllers`; photographs go through `camera`.
game::PhotoStudio& BuildStudio(engine::GameObject& canvas, engine::GameObject& controllers,
                               game::TakeScreenshot& camera);

}  // namespace scenes
