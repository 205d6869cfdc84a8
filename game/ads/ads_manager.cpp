#include "game/ads/ads_manager.h"

#include "engine/core/engine.h"
#include "engine/platform/network.h"
#include "engine/platform/platform.h"
#include "engine/storage/preferences.h"
#include "game/ads/firebase_events.h"
#include "game/grownups/grown_up_check.h"
#include "game/state/loading.h"
#include "game/state/pref_keys.h"
#include "game/state/utc_clock.h"
#include "services/settings.h"

namespace game {

void AdsManager::FallbackList::Call() const {
  auto snapshot = entries_;  // an entry's load may add or remove entries
  // An entry whose component is gone is skipped, not removed: with three entries and one dead
  // owner, two loads run and size() stays 3.
  for (auto& [owner, load] : snapshot)
    if (AdsManager* m = owner.get()) (m->*load)();
}

bool AdsManager::GetAdsStatus() {
  // The stored flag says adverts are removed, so the answer is inverted: exactly "true" gives
  // false, while "True" or "1" still gives true.
  return engine::storage::Preferences::Shared().GetString(PrefKeys::RemoveAds, "") != "true";
}

void AdsManager::SetAdsStatus() {
  engine::storage::Preferences::Shared().SetString(PrefKeys::RemoveAds, "true");
}

bool AdsManager::ReachableForLoad() {
  auto r = engine::platform::NetworkReachability();
  return r == engine::platform::Reachability::ViaCarrierData ||
         r == engine::platform::Reachability::ViaLocalAreaNetwork;
}

AD_IDs AdsManager::TestIds() {
  AD_IDs ids;
  ids.AdmobAppID = "ca-app-pub-3940256099942544~3347511713";
  ids.Intersitial = "ca-app-pub-3940256099942544/1033173712";
  ids.Rewarded_Ad = "ca-app-pub-3940256099942544/5224354917";
  ids.Interstitial_Rewarded_Ad = "ca-app-pub-3940256099942544/5354046379";
  ids.AppOpen_Ad = "ca-app-pub-3940256099942544/9257395921";
  const std::string banner = "ca-app-pub-3940256099942544/6300978111";
  // Both price tiers of each placement share one test unit, so a test run cannot tell the tiers
  // apart by identifier.
  ids.Banner_1_ME = ids.Banner_1_LE = ids.Banner_2_ME = ids.Banner_2_LE = banner;
  ids.Big_Banner_ME = ids.Big_Banner_LE = banner;
  return ids;
}

// The class-wide state starts over with the run's first facade (a test's
// next engine is a new run).
void AdsManager::ResetClassState() {
  isSmallBannerLoadedFirst = isSmallBannerLoadedSecond = isMediumBannerLoaded = false;
  rAdStatus = riAdStatus = iAdStatus = AdsStatus::NotLoaded;
  smallBannerStatus = small2ndBannerStatus = mediumBannerStatus = AdsStatus::NotLoaded;
  Interstitial_HighEcpm = true;
  FirstBanner_Medium_Ecpm = SecondBanner_Medium_Ecpm = Big_Banner_ME = true;
  FirstBanner_Low_Ecpm = SecondBanner_Low_Ecpm = Big_Banner_LE = false;
  First_Small_Banner_Low_Ecpm.Clear();
  Second_Small_banner_Low_Ecpm.Clear();
  MediumbannerLowEcpm.Clear();
  NotifyReward = nullptr;
  NotifyNoReward = nullptr;
  RewardVideo_High_Ecpm = true;
  bannerFreeScreens = 0;
}

void AdsManager::Awake() {
  if (engine::platform::Platform::Exists())
    engine::platform::Platform::Current().SetKeepScreenOn(true);
  auto& eng = engine::Engine::Current();
  if (!Instance) {
    ResetClassState();
    Instance = this;
  } else {
    eng.Destroy(gameObject());
  }
  eng.DontDestroyOnLoad(gameObject());
  Logging::Log(std::string("isTest  ") + (Test_Ads ? "True" : "False"));
  ADMOB_ID = Test_Ads ? TestIds() : Ad_Ids;
  if (Instance.get() != this) return;
  cap = FullScreenCap(services::Settings().cap);
  // An advert's page leaves the game: a grown-up passes the check first.
  services::ads::MobileAds::SetLeaveGameCheck(
      [](std::function<void()> onPassed) { GrownUpCheck::Ask(std::move(onPassed)); });
  // The cap counts play in the foreground and how long the game was away,
  // by the wall clock, told at once: the game stands still meanwhile, and
  // the network's own app-state news (which the readiness block's handler
  // gets) waits for the next frame. Without a platform (tests), the
  // network's news is all there is.
  engine::Ref<AdsManager> self = this;
  auto told = [self](bool foreground) {
    if (AdsManager* m = self.get()) m->cap.SetForeground(foreground, UtcClock::Now());
  };
  if (engine::platform::Platform::Exists())
    appStateListener_ = engine::platform::Platform::Current().AddAppStateListener(
        [told](engine::platform::AppState state) {
          told(state == engine::platform::AppState::Foreground);
        });
  else
    services::ads::MobileAds::SubscribeAppStateChanged([told](services::ads::AppState state) {
      told(state == services::ads::AppState::Foreground);
    });
}

void AdsManager::OnDestroy() {
  if (appStateListener_ >= 0 && engine::platform::Platform::Exists())
    engine::platform::Platform::Current().RemoveAppStateListener(appStateListener_);
}

void AdsManager::Update() {
  if (Instance.get() != this) return;
  cap.Elapse(engine::Engine::Current().clock().unscaledDeltaTime);
  ApplyBanners();
}

void AdsManager::SwitchLoadingBanners(bool shown) {
  // The loading screen shows the medium banner in place of the small one.
  if (shown) {
    Show_BannerAd_Medium(AdPosition::Center);
    Hide_BannerAd1();
  } else {
    Show_BannerAd1();
    Hide_BannerAd_Medium();
  }
}

void AdsManager::RequestLoadingInterstitial() {
  RequestInterstitial(InterstitialCaller::LoadingScreen);
}

namespace {

struct CallerRow {
  const char* name;
  bool atABreak;
};

CallerRow RowOf(InterstitialCaller caller) {
  switch (caller) {
    case InterstitialCaller::LoadingScreen:
      return {"the loading screen", true};
    case InterstitialCaller::RewardEnd:
      return {"the end of a reward", true};
    case InterstitialCaller::ExitPanel:
      return {"the exit panel closed", true};
    case InterstitialCaller::MainMenu:
      return {"the main menu's panels", false};
    case InterstitialCaller::CategoryChange:
      return {"a category change", false};
    case InterstitialCaller::GameplayScreen:
      return {"the gameplay screen", false};
    case InterstitialCaller::Archive:
      return {"the archive", false};
  }
  return {"an unknown caller", false};
}

}  // namespace

void RequestInterstitial(InterstitialCaller caller) {
  AdsManager* ads = AdsManager::Instance.get();
  if (!ads) return;
  CallerRow row = RowOf(caller);
  if (!row.atABreak) {
    Logging::Log(std::string("ADV -> interstitial skipped (") + row.name +
                 "): never shown in the middle of play or on a panel");
    return;
  }
  ads->ShowPaced(nullptr, false, row.name);
}

}  // namespace game
