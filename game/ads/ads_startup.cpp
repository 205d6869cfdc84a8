/*
 * Starts the advert network once consent allows it, then loads and shows the app-open advert.
 * Start schedules Admob_Init, which initialises the network; the names of ready adapters go to
 * MediationAdapterConsent, and a matching one runs RunReadinessBlock, which loads the formats and
 * subscribes to app state changes. From then on a return to the foreground leads to ShowAppOpenAd,
 * whose handlers drop the used advert and schedule the next load. Network callbacks hold an
 * engine::Ref and look the facade up again, because it may be gone when they run.
 */
#include "engine/core/engine.h"
#include "engine/platform/network.h"
#include "game/ads/ads_manager.h"
#include "game/ads/firebase_events.h"
#include "game/grownups/usage_log.h"
#include "services/consent_service.h"

namespace game {

using services::ads::AdapterStatus;
using services::ads::FullScreenAd;
using services::ads::MobileAds;

namespace {

constexpr float kInitSeconds = 1;           // the network starts this long after the facade
constexpr float kReloadAppOpenSeconds = 2;  // after an app-open advert closes or fails

// Who the adverts are chosen for, kept in this one place: the players are
// children, so requests are child-directed, under the age of consent, and
// rated for general audiences (the strictest rating the network offers).
services::ads::RequestConfiguration ChildDirectedConfiguration() {
  services::ads::RequestConfiguration c;
  c.tagForChildDirectedTreatment = true;
  c.tagForUnderAgeOfConsent = true;
  c.maxAdContentRating = "G";
  return c;
}

}  // namespace

void AdsManager::Start() {
  if (Instance.get() != this) return;  // a second copy, on its way out
  Invoke([this] { Admob_Init(); }, kInitSeconds);
}

// Without a permitting consent answer the start is only marked as held, and OnConsentAnswered runs
// this again. Clearing the mark before initialising keeps a later change of the answer from
// starting the network a second time.
void AdsManager::Admob_Init() {
  if (!MayRequestAds()) {
    initHeld_ = true;
    Logging::Log("ADV -> no consent answer that allows adverts: the advert network is not started");
    return;
  }
  initHeld_ = false;
  Firebase_Events::LogSender(AdEvents::Initializing);
  // Must come before Initialize, whose callback leads to the first loads, so that those already go
  // out under the child-directed settings.
  MobileAds::SetRequestConfiguration(ChildDirectedConfiguration());
  engine::Ref<AdsManager> self = this;
  MobileAds::Initialize([self](const services::ads::AdapterStatusMap& adapters) {
    for (const auto& [className, status] : adapters) {
      AdsManager* m = self.get();
      if (!m) return;
      if (status.InitializationState == AdapterStatus::State::NotReady) {
        Logging::Log("ADV -> Adapter: " + status.Description + " not ready.Name=" + className);
      } else if (status.InitializationState == AdapterStatus::State::Ready) {
        Firebase_Events::LogSender(AdEvents::Initialized);
        m->MediationAdapterConsent(className);
      }
    }
  });
}

void AdsManager::OnConsentAnswered() {
  if (initHeld_ && MayRequestAds()) Admob_Init();
}

bool AdsManager::MayRequestAds() {
  return services::consent::ConsentInformation::CanRequestAds();
}

services::ads::AdRequest AdsManager::ChildSafeRequest() {
  services::ads::AdRequest request;
  request.tagForChildDirectedTreatment = true;
  request.nonPersonalised = true;
  return request;
}

// Matches by substring; a ready adapter whose name holds neither text triggers no loads.
void AdsManager::MediationAdapterConsent(const std::string& AdapterClassname) {
  if (AdapterClassname.find("ExampleClass") != std::string::npos) RunReadinessBlock();
  if (AdapterClassname.find("MobileAds") != std::string::npos) RunReadinessBlock();
}

void AdsManager::RunReadinessBlock() {
  // Set before the loads, because LoadAppOpenAd returns at once while it is false.
  isAdmobInitialized = true;
  LoadAppOpenAd();
  Load_Banner1();
  Load_Banner2();
  Load_M_Banner();
  LoadInterAd();
  LoadRewardedInterstitial();
  LoadRewarded_Ad();
  engine::Ref<AdsManager> self = this;
  MobileAds::SubscribeAppStateChanged([self](services::ads::AppState state) {
    if (AdsManager* m = self.get()) m->OnAppStateChanged(state);
  });
}

void AdsManager::LoadAppOpenAd() {
  if (!MayRequestAds()) return;
  // A held advert blocks a second load. When a load fails, appOpenAd stays empty and ShowAppOpenAd
  // returns early.
  if (!isAdmobInitialized || appOpenAd || !GetAdsStatus() || !ReachableForLoad()) return;
  engine::Ref<AdsManager> self = this;
  FullScreenAd::LoadAppOpen(
      ADMOB_ID.AppOpen_Ad, App_Orientation, ChildSafeRequest(),
      [self](std::shared_ptr<FullScreenAd> ad, std::optional<services::ads::AdError> error) {
        AdsManager* m = self.get();
        if (!m) return;
        if (error) {
          Logging::Log("Failed to load the ad. (reason: " + error->ToString() + ")");
          return;
        }
        m->appOpenAd = std::move(ad);
      });
}

void AdsManager::OnAppStateChanged(services::ads::AppState state) {
  if (state == services::ads::AppState::Foreground) ShowAppOpenAd();
}

void AdsManager::ShowAppOpenAd() {
  if (!GetAdsStatus() || !isAdmobInitialized || !appOpenAd || isShowingAd) return;
  // The cap's reason comes first; the network is asked about an advert on screen only when the cap
  // has no objection.
  std::optional<std::string> refusal = cap.AppOpenRefusal();
  if (!refusal && MobileAds::AdvertOnScreen()) refusal = "an advert is already up";
  if (refusal) {
    Logging::Log("ADV -> app-open advert skipped: " + *refusal);
    return;
  }
  // Charges the cap before the advert opens, so the next capped advert waits a whole period from
  // here even if presenting fails.
  cap.Shown();
  AppOpenEventHandlers();
  appOpenAd->Show();
  ApplyBanners();
}

void AdsManager::AppOpenEventHandlers() {
  engine::Ref<AdsManager> self = this;
  appOpenAd->OnAdFullScreenContentOpened.Add([self] {
    UsageLog::FullScreenAdvertShown();
    AdsManager* m = self.get();
    if (!m) return;
    Logging::Log("Displayed app open ad");
    m->isShowingAd = true;
    Logging::Log("App open ad full screen content opened.");
  });
  appOpenAd->OnAdFullScreenContentClosed.Add([self] {
    AdsManager* m = self.get();
    if (!m) return;
    Logging::Log("Closed app open ad");
    // Dropped before the reload is scheduled, since LoadAppOpenAd does nothing while appOpenAd is
    // still set.
    m->appOpenAd = nullptr;
    m->isShowingAd = false;
    m->Invoke([m] { m->LoadAppOpenAd(); }, kReloadAppOpenSeconds);
  });
  appOpenAd->OnAdFullScreenContentFailed.Add([self](services::ads::AdError error) {
    AdsManager* m = self.get();
    if (!m) return;
    Logging::Log("Failed to present the ad (reason: " + error.message + ")");
    m->appOpenAd = nullptr;
    m->Invoke([m] { m->LoadAppOpenAd(); }, kReloadAppOpenSeconds);
  });
}

}  // namespace game
