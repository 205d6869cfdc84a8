#pragma once
#include <optional>

#include "engine/core/component.h"
#include "services/consent_service.h"

namespace game {

// The consent gate of the first scene: asks the consent service whether a
// privacy form is needed, shows it if so, and moves on to the next scene.
// It never holds the game on a failure.
class ConsentManagementSystem : public engine::Component {
 public:
  void Start() override;
  void ChangeScene();
  void OnConsentInfoUpdated(std::optional<services::consent::FormError> error);
};

}  // namespace game
