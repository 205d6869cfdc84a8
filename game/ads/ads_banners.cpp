/*
 * Requests adverts for three banner placements and decides which loaded view is visible. Each
 * placement starts on a medium tier and falls back to a low one. Its state is split between
 * class-wide flags and the manager's view pointers, and Info gathers pointers to both so that one
 * set of functions serves all placements. LoadBanner creates a view and requests an advert, the
 * handlers from SubscribeBanner record the answer and switch tiers, and ApplyBanners turns that
 * state and the screens' wishes into views shown or hidden.
 */
#include "engine/core/engine.h"
#include "game/ads/ads_manager.h"
#include "game/ads/firebase_events.h"
#include "game/ads/inter_ad_calling.h"
#include "game/grownups/grown_up_check.h"
#include "services/consent_service.h"

namespace game {

using services::ads::AdError;
using services::ads::AdSize;
using services::ads::BannerView;
using services::ads::MobileAds;
using View = std::shared_ptr<BannerView>;

namespace {

enum Placement { kBanner1 = 0, kBanner2 = 1, kMedium = 2 };

// What tells the three placements apart; one algorithm serves them all.
struct PlacementInfo {
  // The views and units are pointers to members, resolved against a manager at use, while the
  // flags and the status point at class-wide state. A copy of this struct can therefore sit in an
  // event handler without tying it to one manager.
  View AdsManager::*mediumView;
  View AdsManager::*lowView;
  std::string AD_IDs::*mediumUnit;
  std::string AD_IDs::*lowUnit;
  AdSize size;
  bool* mediumFlag;
  bool* lowFlag;
  bool* loaded;
  AdsStatus* status;
  AdsManager::FallbackList* fallback;
  AdsManager::FallbackList::Load load;
};

// The fields are filled by position, so the order here must match PlacementInfo; several
// neighbours share a type, and a swapped pair would still compile. Any number other than the two
// small banners gets the medium row.
PlacementInfo Info(int placement) {
  switch (placement) {
    case kBanner1:
      return {&AdsManager::SmallBanner_L_Medium_Ecpm,
              &AdsManager::SmallBanner_L_Low_ECPM,
              &AD_IDs::Banner_1_ME,
              &AD_IDs::Banner_1_LE,
              AdSize::Banner,
              &AdsManager::FirstBanner_Medium_Ecpm,
              &AdsManager::FirstBanner_Low_Ecpm,
              &AdsManager::isSmallBannerLoadedFirst,
              &AdsManager::smallBannerStatus,
              &AdsManager::First_Small_Banner_Low_Ecpm,
              &AdsManager::Load_Banner1};
    case kBanner2:
      return {&AdsManager::SmallBanner_R_Medium_Ecpm,
              &AdsManager::SmallBanner_R_Low_ECPM,
              &AD_IDs::Banner_2_ME,
              &AD_IDs::Banner_2_LE,
              AdSize::Banner,
              &AdsManager::SecondBanner_Medium_Ecpm,
              &AdsManager::SecondBanner_Low_Ecpm,
              &AdsManager::isSmallBannerLoadedSecond,
              &AdsManager::small2ndBannerStatus,
              &AdsManager::Second_Small_banner_Low_Ecpm,
              &AdsManager::Load_Banner2};
    default:
      return {&AdsManager::MediumBannerMediumEcpm,
              &AdsManager::MediumBannerLowEcpm,
              &AD_IDs::Big_Banner_ME,
              &AD_IDs::Big_Banner_LE,
              AdSize::MediumRectangle,
              &AdsManager::Big_Banner_ME,
              &AdsManager::Big_Banner_LE,
              &AdsManager::isMediumBannerLoaded,
              &AdsManager::mediumBannerStatus,
              &AdsManager::MediumbannerLowEcpm,
              &AdsManager::Load_M_Banner};
  }
}

AdsStatus FailedStatus(int placement) {
  return placement == kMedium ? AdsStatus::NotLoaded : AdsStatus::NoInventory;
}

}  // namespace

void AdsManager::Load_Banner1() {
  LoadBanner(kBanner1);
}
void AdsManager::Load_Banner2() {
  LoadBanner(kBanner2);
}
void AdsManager::Load_M_Banner() {
  LoadBanner(kMedium);
}

void AdsManager::LoadBanner(int placement) {
  PlacementInfo p = Info(placement);
  if (!MayRequestAds() || !GetAdsStatus() || !isAdmobInitialized) return;
  // A loaded placement is not requested again, nor is one whose request is still running. A
  // failure handler must therefore move the status off Loading before it asks for the next tier.
  if (*p.loaded || *p.status == AdsStatus::Loading) return;
  if (!ReachableForLoad()) return;
  AdPosition created = placement == kBanner1   ? banner1
                       : placement == kBanner2 ? banner2
                                               : AdPosition::BottomLeft;
  View view;
  bool mediumTier = *p.mediumFlag;
  if (mediumTier) {
    if (placement == kMedium) {
      p.fallback->Add(*this, p.load);
      Firebase_Events::LogSender(AdEvents::MediumBanner_Load_MediumEcpm);
    }
    view = this->*p.mediumView = BannerView::Create(ADMOB_ID.*p.mediumUnit, p.size, created);
    if (placement != kMedium) p.fallback->Add(*this, p.load);
  } else if (*p.lowFlag) {
    if (placement == kMedium) Firebase_Events::LogSender(AdEvents::MediumBanner_Load_LowEcpm);
    view = this->*p.lowView = BannerView::Create(ADMOB_ID.*p.lowUnit, p.size, created);
  } else {
    return;
  }
  // Banner 2 attaches its handlers at once, the others in the next frame.
  if (placement == kBanner2) {
    SubscribeBanner(view, placement, mediumTier);
  } else {
    // The Ref gives null once the manager is destroyed, so a late task does nothing; the captured
    // shared_ptr keeps the view alive until then.
    engine::Ref<AdsManager> self = this;
    MobileAds::RunOnMainThread([self, view, placement, mediumTier] {
      if (AdsManager* m = self.get()) m->SubscribeBanner(view, placement, mediumTier);
    });
  }
  if (placement == kBanner1) Logging::Log("Loading banner ad.");
  *p.status = AdsStatus::Loading;
  view->LoadAd(ChildSafeRequest());
  // A new view is visible; it shows only when what is on screen is decided.
  view->Hide();
}

// The two tiers get separate handlers. The load handlers first test their own tier's flag, so an
// answer from a tier that is no longer current changes nothing.
void AdsManager::SubscribeBanner(const View& view, int placement, bool mediumTier) {
  PlacementInfo p = Info(placement);
  bool medium = placement == kMedium;
  if (mediumTier) {
    view->OnBannerAdLoaded.Add([p, medium] {
      if (!*p.mediumFlag) return;
      *p.status = AdsStatus::Loaded;
      p.fallback->Remove();
      *p.loaded = true;
      if (medium) {
        Firebase_Events::LogSender(AdEvents::MediumBanner_Loaded_MediumEcpm);
      } else {
        *p.mediumFlag = true;
        *p.lowFlag = false;
      }
    });
    view->OnBannerAdLoadFailed.Add([p, placement, medium](AdError error) {
      if (placement == kBanner1)
        Logging::Log("Banner view failed to load an ad with error : " + error.ToString());
      if (!*p.mediumFlag) return;
      *p.status = FailedStatus(placement);
      *p.loaded = false;
      *p.mediumFlag = false;
      *p.lowFlag = true;
      if (medium) Firebase_Events::LogSender(AdEvents::MediumBanner_NoInventory_MediumEcpm);
      // The status and flags must already be changed here. For banner 1 the status has gone from
      // Loading to NoInventory, the medium flag to false and the low flag to true, so the
      // Load_Banner1 run from the list gets past the Loading test and asks for the low unit.
      p.fallback->Call();
    });
    if (medium) {
      view->OnAdFullScreenContentOpened.Add([p] {
        if (*p.mediumFlag) Firebase_Events::LogSender(AdEvents::MediumBanner_Displayed_MediumEcpm);
        Logging::Log("Banner view full screen content opened.");
      });
      view->OnAdFullScreenContentClosed.Add(
          [] { Logging::Log("Banner view full screen content closed."); });
    }
    return;
  }
  view->OnBannerAdLoaded.Add([p, medium] {
    if (!*p.lowFlag) return;
    *p.status = AdsStatus::Loaded;
    *p.loaded = true;
    if (medium) {
      Firebase_Events::LogSender(AdEvents::MediumBanner_Loaded_LowEcpm);
    } else {
      *p.mediumFlag = false;
      *p.lowFlag = true;
    }
  });
  // Nothing is retried from here. The flags keep their values, so the next LoadBanner call asks
  // for the low tier again.
  view->OnBannerAdLoadFailed.Add([p, placement, medium](AdError) {
    if (!*p.lowFlag) return;
    *p.status = FailedStatus(placement);
    *p.loaded = false;
    if (medium) Firebase_Events::LogSender(AdEvents::MediumBanner_NoInventory_LowEcpm);
  });
  if (medium)
    view->OnAdFullScreenContentOpened.Add([p] {
      if (*p.lowFlag) Firebase_Events::LogSender(AdEvents::MediumBanner_Displayed_LowEcpm);
    });
}

// ---- what is on screen ----
//
// The screens say which banner they want (the small one, the medium one at a
// position); what shows is decided here, so that at most one advert view is
// ever visible: the medium banner before the small one, banner 1 before
// banner 2 (which stands in only while banner 1 has no loaded view), and
// none at all while a full-screen advert, an advert's page or the pause
// before an interstitial is up, or on a screen that must stay free of them.

namespace {
// The view of a placement's current tier that holds an advert, or none.
View Current(const AdsManager& m, const PlacementInfo& p) {
  // The medium flag wins if both are set. No flag, no view or a view without an advert gives null,
  // which Place takes as nothing to show.
  const View& view = *p.mediumFlag ? m.*p.mediumView : *p.lowFlag ? m.*p.lowView : View{};
  return view && view->loaded() ? view : View{};
}

// The shown view may belong to another placement or be null; it then matches neither view here,
// and both are hidden. Empty slots are skipped before the comparison, so a null shown never
// matches one.
void Place(AdsManager& m, const PlacementInfo& p, const View& shown, AdPosition position) {
  for (const View& v : {m.*p.mediumView, m.*p.lowView}) {
    if (!v) continue;
    if (v != shown) {
      if (v->visible()) v->Hide();
      continue;
    }
    // Moved before it is shown, so that it does not appear at its old position first. The tests
    // spare repeated calls, since Update comes through here every frame.
    if (v->position() != position) v->SetPosition(position);
    if (!v->visible()) v->Show();
  }
}
}  // namespace

bool AdsManager::BannersBlocked() const {
  if (!GetAdsStatus() || !isAdmobInitialized || bannerFreeScreens > 0) return true;
  if (MobileAds::AdvertOnScreen() || services::consent::ConsentForm::Showing()) return true;
  if (InterAd_Calling* pacing = Fake_load.get(); pacing && pacing->Running()) return true;
  GrownUpCheck* check = GrownUpCheck::Instance.get();
  return check && check->open();
}

void AdsManager::ApplyBanners() {
  bool blocked = BannersBlocked();
  PlacementInfo medium = Info(kMedium), first = Info(kBanner1), second = Info(kBanner2);
  // This is also null when the medium banner is wanted but has not loaded, so a small banner can
  // fill in until it has.
  View big = blocked || !mediumWanted_ ? View{} : Current(*this, medium);
  View small;
  if (!blocked && !big && smallWanted_) {
    small = Current(*this, first);
    if (!small) small = Current(*this, second);
  }
  Place(*this, medium, big, mediumAt_);
  // Both small placements get the same view. If it is banner 2's, this call finds no match and
  // hides banner 1's views, and the next one shows it.
  Place(*this, first, small, banner1);
  Place(*this, second, small, banner2);
}

void AdsManager::Show_BannerAd1() {
  // The wish is kept even if nothing has loaded yet; Update applies it again each frame, so the
  // banner appears once its view is filled.
  smallWanted_ = true;
  ApplyBanners();
}
void AdsManager::Show_BannerAd2() {
  // One small banner at a time: banner 2 stands in for banner 1.
  Show_BannerAd1();
}

void AdsManager::Show_BannerAd_Medium(AdPosition ad_pos) {
  // Unlike the small banner's wish, this one is not recorded while adverts are removed or the
  // advert library is not initialized, so the screen has to ask again later.
  if (!GetAdsStatus() || !isAdmobInitialized) return;
  if (Big_Banner_ME && MediumBannerMediumEcpm)
    Firebase_Events::LogSender(AdEvents::MediumBanner_Show_MediumEcpm);
  else if (Big_Banner_LE && MediumBannerLowEcpm)
    Firebase_Events::LogSender(AdEvents::MediumBanner_Show_LowEcpm);
  mediumWanted_ = true;
  mediumAt_ = ad_pos;
  ApplyBanners();
}

void AdsManager::Hide_BannerAd1() {
  smallWanted_ = false;
  ApplyBanners();
}
// Both small banners share one wish, so hiding either hides the pair.
void AdsManager::Hide_BannerAd2() {
  Hide_BannerAd1();
}
void AdsManager::Hide_BannerAd_Medium() {
  mediumWanted_ = false;
  ApplyBanners();
}

}  // namespace game
