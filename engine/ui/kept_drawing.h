#pragma once
#include "engine/core/component.h"

namespace engine::ui {

// Marks an object whose drawing (it and what lies under it) is kept once
// drawn and copied back while it draws the same, clipped to its rect (see
// platform::Graphics::BeginKept): for a many-part picture shown still in a
// list, such as a saved look's room and doll. Its first picture must cover
// its rect opaquely, or it is drawn each time as any other.
class KeptDrawing : public Component {};

}  // namespace engine::ui
