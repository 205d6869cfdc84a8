#pragma once
#include "services/consent_service.h"
#include "services/settings.h"

namespace testing_support {

// The consent gate has run before the advert facade starts, as in the game:
// unless a test has asked the consent service itself, it answers that no form
// is needed and adverts may be requested (the answer comes with the next
// frames, before the facade's start a second in).
inline void AnswerConsentAllowingAdverts() {
  using services::consent::ConsentInformation;
  if (ConsentInformation::status() != services::consent::ConsentStatus::Unknown) return;
  services::Settings().consent.formRequired = false;
  ConsentInformation::Update({true}, {});
}

}  // namespace testing_support
