#pragma once
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "services/analytics_service.h"

namespace game {

// Every step of an advert's life, reported as a named analytics event.
enum class AdEvents : int32_t {
  Initializing = 0,
  Initialized = 1,
  LoadInterstitial_High_Ecpm = 2,
  ShowInterstitial_High_Ecpm = 3,
  Interstitial_WillDisplay_High_Ecpm = 4,
  Interstitial_Displayed_High_Ecpm = 5,
  Interstitial_NoInventory_High_Ecpm = 6,
  Interstitial_Closed_High_Ecpm = 7,
  Interstitial_Loaded_High_Ecpm = 8,
  LoadRewarded_Ad_High_Ecpm = 9,
  ShowRewarded_Ad_High_Ecpm = 10,
  Rewarded_Ad_WillDisplay_High_Ecpm = 11,
  Rewarded_Ad_Displayed_High_Ecpm = 12,
  Rewarded_Ad_NoInventory_High_Ecpm = 13,
  Rewarded_Ad_Closed_High_Ecpm = 14,
  Rewarded_Ad_Loaded_High_Ecpm = 15,
  RewardedAdReward_H_ECPM = 16,
  LoadRewardedInterstitialAd_H_ECPM = 17,
  ShowRewardedInterstitialAd_H_ECPM = 18,
  RewardedInterstitialNoInventory_H_ECPM = 19,
  RewardedInterstitialAdDisplayed_H_ECPM = 20,
  RewardedInterstitialAdClosed_H_ECPM = 21,
  RewardedInterstitialAdReward_H_ECPM = 22,
  SmallBanner_Load_MediumEcpm = 23,
  SmallBanner_Load_LowEcpm = 24,
  SmallBanner_Show_MediumEcpm = 25,
  SmallBanner_Show_LowEcpm = 26,
  SmallBannner_Loaded_MediumEcpm = 27,
  SmallBanner_Loaded_LowEcpm = 28,
  SmallBanner_Displayed_MediumEcpm = 29,
  SmallBanner_Displayed_LowEcpm = 30,
  SmallBanner_NoInventory_MediumEcpm = 31,
  SmallBanner_NoInventory_LowEcpm = 32,
  MediumBanner_Load_MediumEcpm = 33,
  MediumBanner_Load_LowEcpm = 34,
  MediumBanner_Show_MediumEcpm = 35,
  MediumBanner_Show_LowEcpm = 36,
  MediumBanner_Loaded_MediumEcpm = 37,
  MediumBanner_Loaded_LowEcpm = 38,
  MediumBanner_Displayed_MediumEcpm = 39,
  MediumBanner_Displayed_LowEcpm = 40,
  MediumBanner_NoInventory_MediumEcpm = 41,
  MediumBanner_NoInventory_LowEcpm = 42,
};

// The event name of a value; nullptr for the values that log nothing and
// for any value outside the enumeration.
const char* EventNameOf(AdEvents value);

// Reports advert steps to the analytics service, and checks the service's
// dependencies when it starts.
class Firebase_Events : public engine::Component {
 public:
  services::analytics::App* app = nullptr;

  static void LogSender(AdEvents Log);
  static void Firebase_Log(const std::string& log);

  void Start() override;
  void Update() override;

 private:
  // The check's answer, written by its worker thread and taken by the main
  // thread in a frame step.
  struct Mailbox {
    std::mutex mutex;
    std::optional<services::analytics::DependencyStatus> result;
  };
  std::shared_ptr<Mailbox> mailbox_;
};

// The debug log the advert and analytics code writes through.
class Logging {
 public:
  static void Log(const std::string& message);
};

}  // namespace game
