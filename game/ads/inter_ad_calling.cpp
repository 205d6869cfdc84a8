#include "game/ads/inter_ad_calling.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/ads/ads_manager.h"

namespace game {

namespace {
// The game stands still under the pause screen this long (real time) before
// the interstitial, and the next screen comes kAfterAdvertSeconds after it.
constexpr float kPauseSeconds = 2;
constexpr float kAfterAdvertSeconds = 0.1f;
}  // namespace

void InterAd_Calling::OpenFake_Loading() {
  if (!AdsManager::GetAdsStatus() || !AdsManager::Instance) {
    Notify();
    return;
  }
  // The overlay lies above every advert view, banners included, and takes
  // their taps; the interstitial, drawn when it shows, comes above it.
  AdsManager* ads = AdsManager::Instance.get();
  ads->gameObject().SetAsLastSibling();
  Show(Loading, true);
  ads->ApplyBanners();  // every banner goes while the pause is up
  StartCoroutine(ShowInt());
}

bool InterAd_Calling::Running() const {
  engine::GameObject* overlay = Loading.get();
  return overlay && overlay->activeSelf();
}

engine::Routine InterAd_Calling::ShowInt() {
  engine::Log("ShowInt");
  auto& clock = engine::Engine::Current().clock();
  clock.Pause();
  ++pausesHeld_;
  co_await engine::WaitRealtime(kPauseSeconds);
  // The pause count is shared with the settings popup: releasing this pause
  // leaves the game stopped while the popup still holds its own.
  --pausesHeld_;
  clock.Resume();
  if (AdsManager* ads = AdsManager::Instance.get()) ads->ShowInterstitialAd();
  Invoke([this] { ShowNextScreen(); }, kAfterAdvertSeconds);
}

void InterAd_Calling::ShowNextScreen() {
  if (IsFakeLoading)
    Fake_Load();
  else
    Notify();
  Show(Loading, false);
  if (AdsManager* ads = AdsManager::Instance.get()) ads->ApplyBanners();
}

void InterAd_Calling::Fake_Load() {
  Show(FakeLoading, true);
  if (AdsManager* ads = AdsManager::Instance.get()) {
    ads->Show_BannerAd_Medium(AdPosition::BottomLeft);
    ads->Hide_BannerAd1();
  }
}

// A routine stopped before its end (the object hidden or destroyed) gives
// back its pause, so the game never stays frozen.
void InterAd_Calling::OnDisable() {
  ReleasePauses();
}
void InterAd_Calling::OnDestroy() {
  ReleasePauses();
}

void InterAd_Calling::ReleasePauses() {
  if (!engine::Engine::Exists()) return;
  for (; pausesHeld_ > 0; --pausesHeld_) engine::Engine::Current().clock().Resume();
}

void HandelBigBanner::OnEnable() {
  AdsManager* ads = AdsManager::Instance.get();
  if (!ads) return;
  ads->Show_BannerAd_Medium(AdPosition::Top);
  ads->Hide_BannerAd1();
}

void HandelBigBanner::OnDisable() {
  AdsManager* ads = AdsManager::Instance.get();
  if (!ads) return;
  ads->Show_BannerAd1();
  ads->Hide_BannerAd_Medium();
  RequestInterstitial(InterstitialCaller::ExitPanel);
}

}  // namespace game

namespace game {

void NoBanner::OnEnable() {
  if (counted_) return;
  counted_ = true;
  ++AdsManager::bannerFreeScreens;
  if (AdsManager* ads = AdsManager::Instance.get()) ads->ApplyBanners();
}

void NoBanner::OnDisable() {
  if (!counted_) return;
  counted_ = false;
  if (AdsManager::bannerFreeScreens > 0) --AdsManager::bannerFreeScreens;
  if (AdsManager* ads = AdsManager::Instance.get()) ads->ApplyBanners();
}

}  // namespace game
