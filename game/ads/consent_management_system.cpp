#include "game/ads/consent_management_system.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/network.h"
#include "services/ads_network.h"

namespace game {

using services::consent::ConsentForm;
using services::consent::ConsentInformation;
using services::consent::FormError;

void ConsentManagementSystem::Start() {
  services::ads::MobileAds::SetRaiseAdEventsOnMainThread(true);
  if (engine::platform::NetworkReachability() == engine::platform::Reachability::NotReachable) {
    ChangeScene();
    return;
  }
  // The players are children: the request says they are under the age of
  // consent.
  services::consent::ConsentRequestParameters parameters;
  parameters.TagForUnderAgeOfConsent = true;
  engine::Ref<ConsentManagementSystem> self = this;
  ConsentInformation::Update(parameters, [self](std::optional<FormError> error) {
    if (ConsentManagementSystem* gate = self.get()) gate->OnConsentInfoUpdated(std::move(error));
  });
}

void ConsentManagementSystem::ChangeScene() {
  engine::Engine::Current().LoadScene(1);
}

void ConsentManagementSystem::OnConsentInfoUpdated(std::optional<FormError> error) {
  if (error) {
    ChangeScene();
    engine::Log(error->ToString());
    return;
  }
  engine::Ref<ConsentManagementSystem> self = this;
  ConsentForm::LoadAndShowConsentFormIfRequired([self](std::optional<FormError> formError) {
    ConsentManagementSystem* gate = self.get();
    if (!gate) return;
    if (formError) {
      gate->ChangeScene();
      engine::Log(formError->ToString());
      return;
    }
    // Any completed form leads on, a declined one included (its adverts are
    // not personalised); when adverts may not be requested at all, the game
    // plays without them rather than waiting here for ever.
    if (!ConsentInformation::CanRequestAds())
      engine::Log("Consent: adverts may not be requested; the game goes on without them");
    gate->ChangeScene();
  });
}

}  // namespace game
