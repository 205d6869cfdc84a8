#include "game/ads/consent_management_system.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/network.h"
#include "game/ads/ads_manager.h"
#include "game/content/strings.h"
#include "game/grownups/grown_up_check.h"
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
    // No answer exists: the game goes on without adverts (the facade asks
    // for none) and the next start asks again.
    ChangeScene();
    engine::Log(error->ToString());
    return;
  }
  if (ConsentInformation::status() != services::consent::ConsentStatus::Required) {
    ShowForm();  // completes at once: no form is needed
    return;
  }
  if (engine::GameObject* panel = grownUpPanel.get())
    panel->SetActive(true);
  else
    AskGrownUp();
}

void ConsentManagementSystem::AskGrownUp() {
  engine::Ref<ConsentManagementSystem> self = this;
  bool asked = GrownUpCheck::Ask([self] {
    if (ConsentManagementSystem* gate = self.get()) gate->ShowForm();
  });
  if (!asked) NotNow();  // no check to pass: as if no grown-up were there
}

void ConsentManagementSystem::NotNow() {
  Show(grownUpPanel, false);
  engine::Log("Consent: not now; the game goes on as declined");
  engine::Ref<ConsentManagementSystem> self = this;
  ConsentInformation::DeclineWithoutForm([self](std::optional<FormError>) {
    if (ConsentManagementSystem* gate = self.get()) gate->ChangeScene();
  });
}

void ConsentManagementSystem::ShowForm() {
  Show(grownUpPanel, false);
  engine::Ref<ConsentManagementSystem> self = this;
  ConsentForm::LoadAndShowConsentFormIfRequired([self](std::optional<FormError> error) {
    if (ConsentManagementSystem* gate = self.get()) gate->OnFormDone(std::move(error));
  });
}

void ConsentManagementSystem::OnFormDone(std::optional<FormError> error) {
  if (error) {
    ChangeScene();
    engine::Log(error->ToString());
    return;
  }
  // Any completed form leads on, a declined one included; when adverts may
  // not be requested at all, the game plays without them rather than
  // waiting here for ever.
  if (!ConsentInformation::CanRequestAds())
    engine::Log("Consent: adverts may not be requested; the game goes on without them");
  ChangeScene();
}

void ConsentManagementSystem::ReopenConsentForm(std::function<void()> done) {
  SetFormTexts();
  ConsentForm::ShowPrivacyOptionsForm([done](std::optional<FormError> error) {
    if (error) engine::Log(error->ToString());
    if (AdsManager* ads = AdsManager::Instance.get()) ads->OnConsentAnswered();
    if (done) done();
  });
}

void ConsentManagementSystem::SetFormTexts() {
  ConsentForm::SetTexts({Say("consent.title").Text(), Say("consent.body").Text(),
                         Say("consent.accept").Text(), Say("consent.decline").Text()});
}

}  // namespace game
