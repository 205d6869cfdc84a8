#pragma once
#include "engine/core/game_object.h"
#include "game/archives/archive_panels.h"
#include "game/contest/button_script.h"
#include "game/studio/photo_studio.h"

namespace scenes {

// Design mode's part of the gameplay screen: the picture panel, the archive
// panel with its entries and entry popup, the album, the picked picture and
// the flash, with the archive list, the camera and the album behind them.
// `controllers` holds components that must stay shown through their routines.
// Built last, so that the album, the picked picture and the flash come over
// everything else.
// `archive` runs the archive panels; the scene wires it here.
// Returns the photo studio (scenes/parts/studio_panel.h), which other ways lead to too.
game::PhotoStudio& BuildDesignPanels(engine::GameObject& canvas, engine::GameObject& controllers,
                                     game::ButtonScript& screen, game::ArchivePanels& archive);

}  // namespace scenes
