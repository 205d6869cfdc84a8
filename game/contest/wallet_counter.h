#pragma once
#include <cstdint>

#include "engine/core/component.h"

namespace game {

// A wallet label that counts an amount up into the balance when raised: the
// coin counter of game/economy (which builds on the contest) is one. The
// reward controller pays earned coins through it without reaching up.
class WalletCounter : public engine::Component {
 public:
  // Pays `amount` in, counting from the next frame on.
  virtual void Raise(int32_t amount) = 0;
  // Shows the wallet's balance as it is now, for an amount that was already
  // paid into the save file (a purchase or a prize).
  virtual void ShowBalance() = 0;
};

}  // namespace game
