#pragma once
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/input_field.h"
#include "game/content/strings.h"

namespace scenes {

// A one-line text field: the field's art, its text label and a grey
// placeholder shown while it is empty.
engine::ui::InputField& AddTextField(engine::GameObject& parent, const std::string& name,
                                     engine::Vec2 at, engine::Vec2 size,
                                     const game::Words& placeholder);

}  // namespace scenes
