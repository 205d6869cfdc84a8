#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/ads/ads_manager.h"
#include "services/ads_network.h"
#include "services/settings.h"
#include "tests/support/test_support.h"

namespace ads_testing {

// The network's published test units, which the game asks for in test mode.
inline const std::string kInterstitial = "ca-app-pub-3940256099942544/1033173712";
inline const std::string kRewarded = "ca-app-pub-3940256099942544/5224354917";
inline const std::string kRewardedInterstitial = "ca-app-pub-3940256099942544/5354046379";
inline const std::string kAppOpen = "ca-app-pub-3940256099942544/9257395921";
inline const std::string kBanner = "ca-app-pub-3940256099942544/6300978111";

// A scene with the advert facade as the game builds it, a stand-in network
// that answers as each test scripts it, and helpers to watch the adverts.
class AdsTest : public testing_support::EngineTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Builds the facade's scene and waits until the network has answered the
  // first loads (start after 1 s, then start-up and loads).
  void StartFacade(float settle = 2.0f);
  game::AdsManager& ads() { return *game::AdsManager::Instance; }
  services::AdsSettings& network() { return services::Settings().ads; }
  // The advert on screen, or nullptr.
  engine::GameObject* Advert(const std::string& name);
  // Taps the close button of the advert on screen; false when there is none.
  bool CloseAdvert();
  // Lines of the analytics events file, names only.
  std::vector<std::string> Events();
  int LoadsOf(const std::string& unit) { return services::ads::MobileAds::LoadCount(unit); }

  engine::LogCapture log;
  // The consent gate has answered that adverts may be requested (set before
  // SetUp; the consent tests ask the service themselves).
  bool answerConsent = true;
};

}  // namespace ads_testing
