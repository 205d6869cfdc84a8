#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/ads/ad_callback.h"
#include "game/ads/full_screen_cap.h"
#include "game/state/loading.h"
#include "services/ads_network.h"

namespace game {

class InterAd_Calling;
enum class InterstitialCaller;
void RequestInterstitial(InterstitialCaller caller);

// Advert unit identifiers.
struct AD_IDs {
  std::string AdmobAppID;
  std::string Intersitial;
  std::string Rewarded_Ad;
  std::string Interstitial_Rewarded_Ad;
  std::string AppOpen_Ad;
  std::string Banner_1_ME, Banner_1_LE;
  std::string Banner_2_ME, Banner_2_LE;
  std::string Big_Banner_ME, Big_Banner_LE;
};

enum class AdsStatus : int32_t { NotLoaded = 0, Loading = 1, Loaded = 2, NoInventory = 3 };

// Who asks for a paced interstitial, and whether it may ever be shown there.
// A full-screen advert comes only at a break in play, and only when the cap
// (FullScreenCap) allows; everywhere else the request is logged as skipped.
//
// | caller           | asked by                                              | shown      |
// |------------------|-------------------------------------------------------|------------|
// | `LoadingScreen`  | Loading::ads: a mode's loading screen, and the loading | at a break |
// |                  | screen on the way back to the menu                     |            |
// | `RewardEnd`      | RewardScript::ShowInterstitial: the end of a reward    | at a break |
// | `ExitPanel`      | HandelBigBanner as its panel goes: the exit panel      | at a break |
// |                  | closed, the child back on the menu                     |            |
// | `MainMenu`       | MainMenuManager::ShowInterstitial: a panel closed, a   | never      |
// |                  | mode chosen (its loading screen asks instead)          |            |
// | `CategoryChange` | DressUp::ShowInterstitial: every third category, in    | never      |
// |                  | the middle of dressing                                 |            |
// | `GameplayScreen` | ButtonScript::ShowInterstitial: the contest's start,   | never      |
// |                  | its popups, the spin and picture panels                |            |
// | `Archive`        | ArchivesClone::ShowInterstitial (renaming or deleting  | never      |
// |                  | a kept look) and ArchivePanels (keeping a look, the    |            |
// |                  | archive panel opened or closed)                        |            |
//
// The pacing screen itself (InterAd_Calling) asks for nothing: it is the
// pause before an interstitial that was allowed.
enum class InterstitialCaller {
  LoadingScreen,
  RewardEnd,
  ExitPanel,
  MainMenu,
  CategoryChange,
  GameplayScreen,
  Archive
};

using AdPosition = services::ads::AdPosition;

// The one place where the game talks to the advertising network. It lives
// from its first scene to the end of the run; screens call its public
// operations on AdsManager::Instance, after checking that it exists.
class AdsManager : public LoadingAdverts {
 public:
  // A banner placement's fallback list: entries that each run the
  // placement's load on their component, called only while it exists.
  class FallbackList {
   public:
    using Load = void (AdsManager::*)();
    void Add(AdsManager& owner, Load load) {
      entries_.emplace_back(engine::Ref<AdsManager>(owner), load);
    }
    void Remove() {
      if (!entries_.empty()) entries_.pop_back();
    }
    void Call() const;
    size_t size() const { return entries_.size(); }
    void Clear() { entries_.clear(); }

   private:
    std::vector<std::pair<engine::Ref<AdsManager>, Load>> entries_;
  };

  // ---- set on the scene object ----
  AD_IDs Ad_Ids;
  AdPosition banner1 = AdPosition::Bottom;
  AdPosition banner2 = AdPosition::Top;
  services::ads::ScreenOrientation App_Orientation = services::ads::ScreenOrientation::Portrait;
  bool Test_Ads = false;

  // ---- per object ----
  AD_IDs ADMOB_ID;
  bool isAdmobInitialized = false;
  std::shared_ptr<services::ads::FullScreenAd> Interstitial_High_Ecpm;
  std::shared_ptr<services::ads::BannerView> SmallBanner_L_Medium_Ecpm, SmallBanner_L_Low_ECPM;
  std::shared_ptr<services::ads::BannerView> SmallBanner_R_Medium_Ecpm, SmallBanner_R_Low_ECPM;
  std::shared_ptr<services::ads::BannerView> MediumBannerMediumEcpm, MediumBannerLowEcpm;
  std::shared_ptr<services::ads::FullScreenAd> rewardBasedVideo;
  std::shared_ptr<services::ads::FullScreenAd> rewardedInterstitialAd;
  bool rewardedInterstitialHighECPMLoaded = false;
  std::shared_ptr<services::ads::FullScreenAd> appOpenAd;
  bool isShowingAd = false;
  engine::Ref<InterAd_Calling> Fake_load;
  int32_t a = 0;

  // ---- class-wide ----
  static inline engine::Ref<AdsManager> Instance;
  static inline bool isSmallBannerLoadedFirst = false, isSmallBannerLoadedSecond = false,
                     isMediumBannerLoaded = false;
  static inline AdsStatus rAdStatus = AdsStatus::NotLoaded, riAdStatus = AdsStatus::NotLoaded,
                          iAdStatus = AdsStatus::NotLoaded;
  static inline AdsStatus smallBannerStatus = AdsStatus::NotLoaded,
                          small2ndBannerStatus = AdsStatus::NotLoaded,
                          mediumBannerStatus = AdsStatus::NotLoaded;
  static inline bool Interstitial_HighEcpm = true;
  static inline bool FirstBanner_Medium_Ecpm = true, FirstBanner_Low_Ecpm = false;
  static inline bool SecondBanner_Medium_Ecpm = true, SecondBanner_Low_Ecpm = false;
  static inline bool Big_Banner_ME = true, Big_Banner_LE = false;
  static inline FallbackList First_Small_Banner_Low_Ecpm, Second_Small_banner_Low_Ecpm,
      MediumbannerLowEcpm;
  static inline Delegate_Reward NotifyReward;
  // Called instead when a rewarded video is closed before it earned its
  // reward, so the caller can say why nothing came.
  static inline AdCallback NotifyNoReward;
  static inline bool rewardEarned = false;
  static inline bool RewardVideo_High_Ecpm = true;

  // ---- the switch that removes adverts ----
  static bool GetAdsStatus();
  static void SetAdsStatus();

  // ---- whom adverts are for ----
  // Adverts may be asked for: the consent service has an answer (a stored
  // one, or none needed) and lets adverts be requested. Every load and the
  // network's start check it first, so nothing is requested before a
  // grown-up's answer, after a consent error or while it says no.
  static bool MayRequestAds();
  // The one request the game sends, whatever the consent answer: for a
  // child, never personalised.
  static services::ads::AdRequest ChildSafeRequest();
  // A consent answer has just been stored: starts the network if its start
  // was held for want of one.
  void OnConsentAnswered();

  // ---- full-screen formats ----
  // The cap over interstitials and app-open adverts (never rewarded ones).
  FullScreenCap cap;
  bool IsRewardAdReady() const;
  // `noReward` is called when a video is closed before it earned its reward.
  void Show_Ad_Reward(Delegate_Reward callback, AdCallback noReward = {});
  void Show_Ad_Inter(LoadingComplete callback, bool fakeLoading);
  void ShowInterstitialAd();

  // ---- banners ----
  // Show_BannerAd1 and Show_BannerAd2 ask for the small banner (banner 1, or
  // banner 2 while banner 1 has no loaded view), Show_BannerAd_Medium for
  // the medium one; at most one of them shows (ApplyBanners).
  void Show_BannerAd1();
  void Hide_BannerAd1();
  void Show_BannerAd2();
  void Hide_BannerAd2();
  void Show_BannerAd_Medium(AdPosition ad_pos);
  void Hide_BannerAd_Medium();
  // Shows the one banner that may be seen now and hides every other view;
  // run each frame and whenever what is on screen changes.
  void ApplyBanners();
  // Screens that must stay free of banners now on screen (NoBanner).
  static inline int bannerFreeScreens = 0;

  void Awake() override;
  // The loading screen's advert steps (LoadingAdverts).
  void SwitchLoadingBanners(bool shown) override;
  void RequestLoadingInterstitial() override;
  void Start() override;
  // Counts the play in the foreground for the cap.
  void Update() override;
  void OnDestroy() override;

  // The steps below are the component's own; tests call them directly.
  void Admob_Init();
  void MediationAdapterConsent(const std::string& AdapterClassname);
  void LoadInterAd();
  void LoadRewarded_Ad();
  void LoadRewardedInterstitial();
  void LoadAppOpenAd();
  void ShowAppOpenAd();
  void OnAppStateChanged(services::ads::AppState state);
  bool IsAppopenAdAvailable() const { return appOpenAd != nullptr; }
  void Load_Banner1();
  void Load_Banner2();
  void Load_M_Banner();

  // The network's published test identifiers.
  static AD_IDs TestIds();

 private:
  friend void RequestInterstitial(InterstitialCaller caller);
  static void ResetClassState();
  static bool ReachableForLoad();
  bool initHeld_ = false;  // Admob_Init came before a consent answer
  int appStateListener_ = -1;
  // Show_Ad_Inter for `who`: the cap and the other reasons not to show are
  // checked, and a skipped show is logged with its reason.
  void ShowPaced(LoadingComplete callback, bool fakeLoading, const char* who);
  void ShowRewardedVideo(Delegate_Reward callback, AdCallback noReward);
  void ShowRewardedInterstitial(Delegate_Reward callback);
  bool RewardedVideoReady() const;
  bool RewardedInterstitialReady() const;
  void RunReadinessBlock();
  void AppOpenEventHandlers();
  void SubscribeInterstitial(const std::shared_ptr<services::ads::FullScreenAd>& ad);
  void SubscribeRewardedVideo(const std::shared_ptr<services::ads::FullScreenAd>& ad);
  void SubscribeRewardedInterstitial(const std::shared_ptr<services::ads::FullScreenAd>& ad);
  void LoadBanner(int placement);
  bool BannersBlocked() const;
  bool smallWanted_ = true;  // the screens show the small banner unless told
  bool mediumWanted_ = false;
  AdPosition mediumAt_ = AdPosition::Center;
  void SubscribeBanner(const std::shared_ptr<services::ads::BannerView>& view, int placement,
                       bool mediumTier);
};

// Asks for a paced interstitial when the facade exists (the screens'
// ShowInterstitial); shown only at a break (the table above) under the cap.
void RequestInterstitial(InterstitialCaller caller);

}  // namespace game
