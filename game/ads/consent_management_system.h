#pragma once
#include <functional>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "services/consent_service.h"

namespace game {

// The consent gate of the first scene: asks the consent service whether a
// privacy form is needed, shows it if so, and moves on to the next scene.
// It never holds the game on a failure.
//
// The form is for a grown-up: when it is needed, the scene's panel
// `grownUpPanel` asks for one first. Its grown-up button opens the grown-up
// check, and the form only once the check is passed; its "Not now" button
// (a child alone) leads on as declined.
class ConsentManagementSystem : public engine::Component {
 public:
  engine::Ref<engine::GameObject> grownUpPanel;

  void Start() override;
  void ChangeScene();
  void OnConsentInfoUpdated(std::optional<services::consent::FormError> error);
  // The panel's buttons.
  void AskGrownUp();
  void NotNow();

  // Shows the consent form again so that a grown-up can change the answer
  // (the grown-ups' corner, already behind the check); `done` runs once it
  // is answered or could not be shown.
  static void ReopenConsentForm(std::function<void()> done = {});
  // Gives the service's form the words of the language the game shows.
  static void SetFormTexts();

 private:
  void ShowForm();
  void OnFormDone(std::optional<services::consent::FormError> error);
};

}  // namespace game
