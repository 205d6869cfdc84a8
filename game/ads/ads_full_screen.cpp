/*
 * Loads and shows interstitials, rewarded videos and rewarded interstitials. The formats share one
 * cycle: a load call passes its guards, posts the request to the main thread, stores the advert
 * and subscribes its handlers, and the closed handler asks for the next one. The statuses, tier
 * flags and reward callbacks are class-wide, but the adverts belong to the manager, so handlers
 * that need it hold a Ref and check it first. ShowPaced puts interstitials behind the cap and the
 * pacing screen, and Show_Ad_Reward alternates the two rewarded formats.
 */
#include "engine/core/engine.h"
#include "engine/platform/network.h"
#include "game/ads/ads_manager.h"
#include "game/ads/firebase_events.h"
#include "game/ads/inter_ad_calling.h"
#include "game/grownups/usage_log.h"

namespace game {

using services::ads::AdError;
using services::ads::FullScreenAd;
using services::ads::MobileAds;
using Loaded = std::shared_ptr<FullScreenAd>;
using Error = std::optional<AdError>;

namespace {
constexpr float kReloadInterstitialSeconds = 3;  // after one closes, the next is asked for

// A load can answer with neither an advert nor an error; the load handlers count that as a failure
// too, and this gives it a text.
std::string ErrorText(const Error& error) {
  return error ? error->ToString() : "no advert";
}
}  // namespace

// ---- interstitial ----

void AdsManager::LoadInterAd() {
  if (!MayRequestAds()) return;
  if (!isAdmobInitialized) return;
  if ((Interstitial_High_Ecpm && Interstitial_High_Ecpm->CanShowAd()) ||
      iAdStatus == AdsStatus::Loading || !GetAdsStatus())
    return;
  if (!ReachableForLoad() || !Interstitial_HighEcpm) return;
  engine::Ref<AdsManager> self = this;
  MobileAds::RunOnMainThread([self] {
    AdsManager* m = self.get();
    if (!m) return;
    iAdStatus = AdsStatus::Loading;
    Firebase_Events::LogSender(AdEvents::LoadInterstitial_High_Ecpm);
    FullScreenAd::Load(
        FullScreenAd::Format::Interstitial, m->ADMOB_ID.Intersitial, ChildSafeRequest(),
        [self](Loaded ad, Error error) {
          AdsManager* n = self.get();
          if (!n) return;
          if (!ad || error) {
            Logging::Log("interstitial ad failed to load an ad with error : " + ErrorText(error));
            iAdStatus = AdsStatus::NoInventory;
            Firebase_Events::LogSender(AdEvents::Interstitial_NoInventory_High_Ecpm);
            // With this flag down, LoadInterAd and ShowInterstitialAd both return at their guards.
            Interstitial_HighEcpm = false;
            return;
          }
          Logging::Log("Interstitial ad loaded with response : " + ad->GetResponseInfo());
          Firebase_Events::LogSender(AdEvents::Interstitial_Loaded_High_Ecpm);
          n->Interstitial_High_Ecpm = ad;
          // The handlers are attached in a later main-thread task. Capturing the advert keeps it
          // alive until then and ties the task to this one, whatever the manager holds by that
          // time.
          MobileAds::RunOnMainThread([self, ad] {
            if (AdsManager* o = self.get()) o->SubscribeInterstitial(ad);
          });
          iAdStatus = AdsStatus::Loaded;
          Interstitial_HighEcpm = true;
        });
  });
}

void AdsManager::SubscribeInterstitial(const std::shared_ptr<FullScreenAd>& ad) {
  engine::Ref<AdsManager> self = this;
  ad->OnAdFullScreenContentOpened.Add([] {
    UsageLog::FullScreenAdvertShown();
    iAdStatus = AdsStatus::NotLoaded;
    if (Interstitial_HighEcpm)
      Firebase_Events::LogSender(AdEvents::Interstitial_Displayed_High_Ecpm);
  });
  ad->OnAdFullScreenContentClosed.Add([self] {
    iAdStatus = AdsStatus::NotLoaded;
    AdsManager* m = self.get();
    if (!m || !Interstitial_HighEcpm) return;
    // The member still points at the closed advert, so it is destroyed before the reload:
    // LoadInterAd returns at once while the advert it holds can be shown. The new request follows
    // 3 seconds later.
    if (m->Interstitial_High_Ecpm) m->Interstitial_High_Ecpm->Destroy();
    Firebase_Events::LogSender(AdEvents::Interstitial_Closed_High_Ecpm);
    Interstitial_HighEcpm = true;
    m->Invoke([m] { m->LoadInterAd(); }, kReloadInterstitialSeconds);
  });
}

// Shows at once, with no callback and without asking the cap; ShowPaced is the path that does
// both.
void AdsManager::ShowInterstitialAd() {
  if (!GetAdsStatus() || !isAdmobInitialized || !Interstitial_HighEcpm) return;
  if (!Interstitial_High_Ecpm || !Interstitial_High_Ecpm->CanShowAd()) return;
  Firebase_Events::LogSender(AdEvents::Interstitial_WillDisplay_High_Ecpm);
  Interstitial_High_Ecpm->Show();
  ApplyBanners();  // no banner beside a full-screen advert
}

void AdsManager::Show_Ad_Inter(LoadingComplete callback, bool fakeLoading) {
  ShowPaced(std::move(callback), fakeLoading, "Show_Ad_Inter");
}

// Ends in one of two ways: a refused request logs its reason and runs the callback at once, an
// accepted one hands the callback to the pacing screen. The first test that applies gives the
// reason, so with adverts removed and no network the log says that adverts are removed. The cap is
// asked last, when nothing else stands in the way.
void AdsManager::ShowPaced(LoadingComplete callback, bool fakeLoading, const char* who) {
  bool reachable =
      engine::platform::NetworkReachability() != engine::platform::Reachability::NotReachable;
  InterAd_Calling* pacing = Fake_load.get();
  std::optional<std::string> refusal;
  if (!GetAdsStatus())
    refusal = "adverts are removed";
  else if (!reachable)
    refusal = "the network is unreachable";
  else if (!Interstitial_High_Ecpm || !Interstitial_High_Ecpm->CanShowAd())
    refusal = "no interstitial is loaded";
  else if (!pacing)
    refusal = "there is no pacing screen";
  else if (pacing->Running() || MobileAds::AdvertOnScreen())
    refusal = "an advert is already up";
  else
    refusal = cap.Refusal();
  if (refusal) {
    Logging::Log(std::string("ADV -> interstitial skipped (") + who + "): " + *refusal);
    // The caller goes on without an advert. An empty callback, such as the null that
    // RequestInterstitial passes, does nothing when called.
    callback();
    return;
  }
  // The cap is told on acceptance, before the pacing screen opens, not when an advert appears.
  cap.Shown();
  pacing->IsFakeLoading = fakeLoading;
  // The callback and the fake-loading choice are both set before the screen opens, so that it
  // starts with this request's values and not the last one's.
  pacing->Notify = std::move(callback);
  pacing->OpenFake_Loading();
}

// ---- rewarded video ----

void AdsManager::LoadRewarded_Ad() {
  if (!MayRequestAds()) return;
  if (!isAdmobInitialized) return;
  // Unlike LoadInterAd, this guard does not ask GetAdsStatus, so removing adverts does not by
  // itself stop rewarded videos from loading.
  if ((rewardBasedVideo && rewardBasedVideo->CanShowAd()) || rAdStatus == AdsStatus::Loading)
    return;
  if (!ReachableForLoad() || !RewardVideo_High_Ecpm) return;
  engine::Ref<AdsManager> self = this;
  MobileAds::RunOnMainThread([self] {
    AdsManager* m = self.get();
    if (!m) return;
    Firebase_Events::LogSender(AdEvents::LoadRewarded_Ad_High_Ecpm);
    rAdStatus = AdsStatus::Loading;
    FullScreenAd::Load(
        FullScreenAd::Format::Rewarded, m->ADMOB_ID.Rewarded_Ad, ChildSafeRequest(),
        [self](Loaded ad, Error error) {
          AdsManager* n = self.get();
          if (!n) return;
          if (!ad || error) {
            Logging::Log("Rewarded ad failed to load an ad with error : " + ErrorText(error));
            if (RewardVideo_High_Ecpm) {
              rAdStatus = AdsStatus::NoInventory;
              RewardVideo_High_Ecpm = false;
              Firebase_Events::LogSender(AdEvents::Rewarded_Ad_NoInventory_High_Ecpm);
            }
            return;
          }
          Logging::Log("Rewarded ad loaded with response : " + ad->GetResponseInfo());
          Firebase_Events::LogSender(AdEvents::Rewarded_Ad_Loaded_High_Ecpm);
          n->rewardBasedVideo = ad;
          MobileAds::RunOnMainThread([self, ad] {
            if (AdsManager* o = self.get()) o->SubscribeRewardedVideo(ad);
          });
          if (RewardVideo_High_Ecpm) rAdStatus = AdsStatus::Loaded;
        });
  });
}

void AdsManager::SubscribeRewardedVideo(const std::shared_ptr<FullScreenAd>& ad) {
  engine::Ref<AdsManager> self = this;
  ad->OnAdFullScreenContentOpened.Add([] {
    UsageLog::FullScreenAdvertShown();
    if (RewardVideo_High_Ecpm) {
      rAdStatus = AdsStatus::NotLoaded;
      Firebase_Events::LogSender(AdEvents::Rewarded_Ad_Displayed_High_Ecpm);
    }
    Logging::Log("Rewarded ad full screen content opened.");
  });
  ad->OnAdFullScreenContentClosed.Add([self] {
    AdsManager* m = self.get();
    if (m && RewardVideo_High_Ecpm) {
      Firebase_Events::LogSender(AdEvents::Rewarded_Ad_Closed_High_Ecpm);
      // The status and the pointer are cleared before the reload, because LoadRewarded_Ad returns
      // while a request is marked Loading or a showable advert is held.
      rAdStatus = AdsStatus::NotLoaded;
      m->rewardBasedVideo = nullptr;
      m->LoadRewarded_Ad();
    }
    // The callback is moved out and the member cleared before it runs. If it starts another
    // rewarded video, the callback stored by that show is then not wiped here.
    AdCallback noReward = std::move(NotifyNoReward);
    NotifyNoReward = nullptr;
    // Depends on the reward arriving before the close. A video that paid out has rewardEarned true
    // and nothing runs; one closed early has it false, and the caller learns that there is no
    // reward.
    if (!rewardEarned) noReward();
    Logging::Log("Rewarded ad full screen content closed.");
  });
  ad->OnAdFullScreenContentFailed.Add([self](AdError error) {
    AdsManager* m = self.get();
    if (m && RewardVideo_High_Ecpm) {
      Firebase_Events::LogSender(AdEvents::RewardedInterstitialNoInventory_H_ECPM);
      rAdStatus = AdsStatus::NotLoaded;
      // An advert that could not open is dropped and a new one asked for,
      // rather than reported ready for ever.
      m->rewardBasedVideo = nullptr;
      m->LoadRewarded_Ad();
    }
    Logging::Log("Rewarded ad failed to open full screen content with error : " + error.ToString());
  });
}

bool AdsManager::RewardedVideoReady() const {
  return rewardBasedVideo && rewardBasedVideo->CanShowAd();
}

void AdsManager::ShowRewardedVideo(Delegate_Reward callback, AdCallback noReward) {
  if (!RewardVideo_High_Ecpm) return;
  NotifyReward = std::move(callback);
  NotifyNoReward = std::move(noReward);
  // Cleared for each show, or a reward earned earlier would keep this show's noReward from
  // running.
  rewardEarned = false;
  Firebase_Events::LogSender(AdEvents::ShowRewarded_Ad_High_Ecpm);
  if (!RewardedVideoReady()) return;
  Firebase_Events::LogSender(AdEvents::Rewarded_Ad_WillDisplay_High_Ecpm);
  rewardBasedVideo->Show([](services::ads::Reward) {
    if (!RewardVideo_High_Ecpm) return;
    Firebase_Events::LogSender(AdEvents::RewardedInterstitialAdReward_H_ECPM);
    // Raised before the callback runs, so the closed handler finds it set and skips noReward.
    rewardEarned = true;
    NotifyReward();
  });
  ApplyBanners();
}

// ---- rewarded interstitial ----

void AdsManager::LoadRewardedInterstitial() {
  if (!MayRequestAds()) return;
  if (!isAdmobInitialized) return;
  // This format goes by its own loaded flag and not by CanShowAd, so the closed and failed
  // handlers must lower the flag before they ask for a new advert.
  if ((rewardedInterstitialAd && rewardedInterstitialHighECPMLoaded) ||
      riAdStatus == AdsStatus::Loading || !ReachableForLoad())
    return;
  engine::Ref<AdsManager> self = this;
  MobileAds::RunOnMainThread([self] {
    AdsManager* m = self.get();
    if (!m) return;
    Firebase_Events::LogSender(AdEvents::LoadRewardedInterstitialAd_H_ECPM);
    riAdStatus = AdsStatus::Loading;
    FullScreenAd::Load(
        FullScreenAd::Format::RewardedInterstitial, m->ADMOB_ID.Interstitial_Rewarded_Ad,
        ChildSafeRequest(), [self](Loaded ad, Error error) {
          AdsManager* n = self.get();
          if (!n) return;
          if (!ad || error) {
            Logging::Log("rewarded interstitial ad failed to load an ad with error : " +
                         ErrorText(error));
            Firebase_Events::LogSender(AdEvents::RewardedInterstitialNoInventory_H_ECPM);
            riAdStatus = AdsStatus::NoInventory;
            return;
          }
          Logging::Log("Rewarded interstitial ad loaded with response : " + ad->GetResponseInfo());
          n->rewardedInterstitialAd = ad;
          MobileAds::RunOnMainThread([self, ad] {
            if (AdsManager* o = self.get()) o->SubscribeRewardedInterstitial(ad);
          });
          n->rewardedInterstitialHighECPMLoaded = true;
        });
  });
}

void AdsManager::SubscribeRewardedInterstitial(const std::shared_ptr<FullScreenAd>& ad) {
  engine::Ref<AdsManager> self = this;
  ad->OnAdFullScreenContentOpened.Add([] {
    UsageLog::FullScreenAdvertShown();
    Firebase_Events::LogSender(AdEvents::RewardedInterstitialAdDisplayed_H_ECPM);
    riAdStatus = AdsStatus::NotLoaded;
    Logging::Log("Rewarded interstitial ad full screen content opened.");
  });
  ad->OnAdFullScreenContentClosed.Add([self] {
    AdsManager* m = self.get();
    if (!m) return;
    // Makes RewardedInterstitialReady false although the pointer still holds the closed advert,
    // and lets the reload below past its guard.
    m->rewardedInterstitialHighECPMLoaded = false;
    riAdStatus = AdsStatus::NotLoaded;
    Firebase_Events::LogSender(AdEvents::RewardedInterstitialAdClosed_H_ECPM);
    // The reward is given here and not in the handler passed to Show, which only logs.
    NotifyReward();
    m->LoadRewardedInterstitial();
    Logging::Log("Rewarded interstitial ad full screen content closed.");
  });
  ad->OnAdFullScreenContentFailed.Add([self](AdError error) {
    AdsManager* m = self.get();
    if (!m) return;
    riAdStatus = AdsStatus::NotLoaded;
    Logging::Log("Rewarded interstitial ad failed to open full screen content with error : " +
                 error.ToString());
    // Not ready any more: drop it and ask for a new one.
    m->rewardedInterstitialHighECPMLoaded = false;
    m->rewardedInterstitialAd = nullptr;
    m->LoadRewardedInterstitial();
  });
}

bool AdsManager::RewardedInterstitialReady() const {
  return rewardedInterstitialAd && rewardedInterstitialHighECPMLoaded;
}

void AdsManager::ShowRewardedInterstitial(Delegate_Reward callback) {
  NotifyReward = std::move(callback);
  NotifyNoReward = nullptr;  // it pays when it closes, however early
  Firebase_Events::LogSender(AdEvents::ShowRewardedInterstitialAd_H_ECPM);
  if (!RewardedInterstitialReady()) return;
  rewardedInterstitialAd->Show([](services::ads::Reward) {
    Firebase_Events::LogSender(AdEvents::RewardedInterstitialAdReward_H_ECPM);
  });
  ApplyBanners();
}

// ---- both rewarded formats ----

bool AdsManager::IsRewardAdReady() const {
  return RewardedVideoReady() || RewardedInterstitialReady();
}

void AdsManager::Show_Ad_Reward(Delegate_Reward callback, AdCallback noReward) {
  // The formats take turns; when the one whose turn it is cannot show and
  // the other can, the other shows, and the turns go on from it.
  bool video = a == 0;
  // The video also needs RewardVideo_High_Ecpm to count as ready, because ShowRewardedVideo
  // returns at once without it.
  bool chosenReady =
      video ? RewardedVideoReady() && RewardVideo_High_Ecpm : RewardedInterstitialReady();
  bool otherReady =
      video ? RewardedInterstitialReady() : RewardedVideoReady() && RewardVideo_High_Ecpm;
  // With a at 0 and both ready, the video shows and a becomes 1; the next call shows the rewarded
  // interstitial and sets a back to 0. With a at 0 and only the rewarded interstitial ready, video
  // turns false and a stays 0, so the next turn is the video's again. With neither ready the
  // choice stands and the turn still passes on.
  if (!chosenReady && otherReady) video = !video;
  if (video) {
    ShowRewardedVideo(std::move(callback), std::move(noReward));
    a = 1;
  } else {
    ShowRewardedInterstitial(std::move(callback));
    a = 0;
  }
}

}  // namespace game
