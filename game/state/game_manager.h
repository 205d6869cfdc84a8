#pragma once
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace game {

// The archive editing context. It lives from its first creation to the end of
// the app; a second copy brought by a reloaded scene destroys itself.
class GameManager : public engine::Component {
 public:
  static inline engine::Ref<GameManager> Instance;

  int32_t character = 0;    // archive slot overwritten when isNewFile is false
  bool isNewFile = true;    // true: stored characters are appended
  int32_t deleteIndex = 0;  // archive entry last tapped in the archive list
  bool isCharacterEdit = false;
  // An item the next gameplay screen puts on the doll (a daily gift to
  // wear); -1 for none.
  int32_t wearCategory = -1, wearIndex = -1;
  // A fashion show is being played: set by the menu's show button, cleared
  // whenever the menu is built. Never saved.
  bool inShow = false;

  void Awake() override;
};

}  // namespace game
