#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace game {

// One archive list entry: its tap target and its name label.
class ArchiveInfo : public engine::Component {
 public:
  engine::Ref<engine::ui::Button> itemBtn;
  engine::Ref<engine::ui::Text> archiveName;
};

}  // namespace game
