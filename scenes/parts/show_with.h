#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace scenes {

// Shows its companions while its own object is shown and hides them with it:
// scene content that must be drawn elsewhere in the hierarchy (behind the
// dolls, say) yet belongs to a panel.
class ShowWith : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> companions;
  void OnEnable() override { Show(true); }
  void OnDisable() override { Show(false); }

 private:
  void Show(bool on) {
    for (auto& c : companions)
      if (engine::GameObject* g = c.get()) g->SetActive(on);
  }
};

}  // namespace scenes
