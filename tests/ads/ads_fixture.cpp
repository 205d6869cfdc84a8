/*
 * Prepares an engine test for adverts: fresh preferences, no forced network state, one scene with
 * the advert facade and one empty scene, consent answered unless the test opts out, and no cap.
 * Tests script the network's answers, usually call StartFacade, then watch through the helpers.
 */
#include "tests/ads/ads_fixture.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/platform/network.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "scenes/advert_facade.h"
#include "services/analytics_service.h"
#include "tests/support/consent_answered.h"

namespace ads_testing {

void AdsTest::SetUp() {
  EngineTest::SetUp();
  engine::storage::Preferences::ResetSharedForTests();
  engine::platform::SetNetworkReachability(std::nullopt);
  eng().RegisterScene("Ads", 6, [](engine::GameObject& root) { scenes::AddAdvertFacade(root); });
  eng().RegisterScene("Other", 2, [](engine::GameObject&) {});
  services::ads::MobileAds::SetRaiseAdEventsOnMainThread(true);
  if (answerConsent) testing_support::AnswerConsentAllowingAdverts();
  // The cap is tested on its own (cap_test.cpp); here every show is let through.
  services::Settings().cap = {0, 0, 0};
}

void AdsTest::TearDown() {
  engine::platform::SetNetworkReachability(std::nullopt);
  EngineTest::TearDown();
  engine::storage::Preferences::ResetSharedForTests();
}

void AdsTest::StartFacade(float settle) {
  eng().LoadSceneNow("Ads");
  // With the default latencies the 2 s cover the 1 s before the start, 0.2 s of start-up and 0.4 s
  // of loading, 1.6 s in all.
  Advance(settle);
}

engine::GameObject* AdsTest::Advert(const std::string& name) {
  auto found = eng().FindAll(name);
  return found.empty() ? nullptr : found.front();
}

bool AdsTest::CloseAdvert() {
  auto found = eng().FindAll("AdvertCloseButton");
  if (found.empty()) return false;
  found.front()->GetComponent<engine::ui::Button>()->Click();
  Frames(2);
  return true;
}

// A missing file gives an empty list, as the stream then yields no lines; a line that is not valid
// JSON throws and fails the test.
std::vector<std::string> AdsTest::Events() {
  std::vector<std::string> names;
  std::ifstream in(services::analytics::EventsFile());
  for (std::string line; std::getline(in, line);)
    names.push_back(nlohmann::json::parse(line).at("name").get<std::string>());
  return names;
}

}  // namespace ads_testing
