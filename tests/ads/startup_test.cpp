// Start-up of the network, the readiness block and app-open adverts.
#include <gtest/gtest.h>

#include "engine/platform/network.h"
#include "game/ads/ads_manager.h"
#include "services/ads_network.h"
#include "tests/ads/ads_fixture.h"

namespace {

using ads_testing::AdsTest;
using game::AdsManager;
using services::ads::AppState;
using services::ads::MobileAds;

using ads_testing::kAppOpen;
using ads_testing::kBanner;
using ads_testing::kInterstitial;

void ComeBack() {
  MobileAds::RaiseAppState(AppState::Foreground);
}

TEST_F(AdsTest, TheNetworkStartsOneSecondAfterTheFacadeAndReportsItsAdapters) {
  network().adapters = {{"SlowAdapter", false, "Timed out"},
                        {"OtherAdapter", true, "Ready"},
                        {"GoogleMobileAdsMediationAdapter", true, "Ready"}};
  eng().LoadSceneNow("Ads");
  Advance(0.9f);
  EXPECT_FALSE(log.Contains("ADV -> AdmobInitializing"));
  Advance(0.5f);
  EXPECT_TRUE(log.Contains("ADV -> Adapter: Timed out not ready.Name=SlowAdapter"));
  EXPECT_TRUE(log.Contains("Ads network: starting; child-directed yes, content rating G"));
  EXPECT_TRUE(MobileAds::requestConfiguration().tagForChildDirectedTreatment);
  auto events = Events();
  EXPECT_EQ(std::count(events.begin(), events.end(), "AdmobInitialized"), 2);
  EXPECT_TRUE(ads().isAdmobInitialized);  // by the one whose name says MobileAds
}

TEST_F(AdsTest, WithoutAMatchingReadyAdapterNoAdvertIsEverAskedFor) {
  network().adapters = {{"OtherAdapter", true, "Ready"}, {"MobileAdsLate", false, "Timed out"}};
  StartFacade(5);
  EXPECT_FALSE(ads().isAdmobInitialized);
  EXPECT_EQ(MobileAds::TotalLoads(), 0);
}

TEST_F(AdsTest, AnAdapterNamedWithBothWordsRunsTheReadinessTwiceButOneAppOpenAdvertShows) {
  network().adapters = {{"ExampleClassMobileAdsAdapter", true, "Ready"}};
  StartFacade(3);
  // Both runs in one frame ask for every full-screen format and the app-open
  // advert; the banners mark themselves loading at once and ask once.
  EXPECT_EQ(LoadsOf(kInterstitial), 2);
  EXPECT_EQ(LoadsOf(kAppOpen), 2);
  EXPECT_EQ(LoadsOf(kBanner), 3);
  auto events = Events();
  EXPECT_EQ(std::count(events.begin(), events.end(), "Admob_iAd_LoadRequest_H_Ecpm"), 2);
  ASSERT_TRUE(ads().appOpenAd);
  // Two subscriptions: one return runs the app-open show twice; the second
  // finds the first on screen and shows nothing.
  ComeBack();
  Frames(3);
  EXPECT_EQ(eng().FindAll("AppOpenAdvert").size(), 1u);
  EXPECT_TRUE(log.Contains("ADV -> app-open advert skipped: an advert is already up"));
  ASSERT_TRUE(CloseAdvert());
  EXPECT_FALSE(ads().isShowingAd);
  EXPECT_TRUE(log.Contains("Closed app open ad"));
  Advance(3);
  EXPECT_TRUE(ads().appOpenAd);  // loaded again 2 s after closing
}

TEST_F(AdsTest, AnAppOpenAdvertShowsOnReturnAndNeverOverAnotherAdvert) {
  StartFacade();
  ComeBack();
  Frames(2);
  ASSERT_TRUE(Advert("AppOpenAdvert"));
  EXPECT_TRUE(ads().isShowingAd);
  EXPECT_TRUE(log.Contains("Displayed app open ad"));
  MobileAds::RaiseAppState(AppState::Background);
  ComeBack();  // back again while it is up: nothing more
  Frames(2);
  EXPECT_EQ(eng().FindAll("AppOpenAdvert").size(), 1u);
  CloseAdvert();
  Advance(3);
  ASSERT_TRUE(ads().appOpenAd);

  ads().Show_Ad_Reward(nullptr);  // a rewarded video is up
  Frames(2);
  ComeBack();
  Frames(2);
  EXPECT_FALSE(Advert("AppOpenAdvert"));
  EXPECT_TRUE(Advert("RewardedAdvert"));
  EXPECT_TRUE(ads().appOpenAd);  // not tried: kept for a later return
}

TEST_F(AdsTest, ReturningWhileTheAppOpenAdvertLoadsShowsNothing) {
  network().loadLatency = 3;
  StartFacade(1.5f);
  ASSERT_TRUE(ads().isAdmobInitialized);
  ASSERT_FALSE(ads().appOpenAd);
  ComeBack();
  Frames(2);
  EXPECT_FALSE(Advert("AppOpenAdvert"));
  Advance(3);
  EXPECT_FALSE(Advert("AppOpenAdvert"));  // the load completing shows nothing
  ComeBack();
  Frames(2);
  EXPECT_TRUE(Advert("AppOpenAdvert"));
}

TEST_F(AdsTest, OfflineAtTheReadinessBlockNothingIsLoadedEvenOnceBackOnline) {
  Advance(0.5f);  // the consent answer came while online
  engine::platform::SetNetworkReachability(engine::platform::Reachability::NotReachable);
  StartFacade();
  EXPECT_TRUE(ads().isAdmobInitialized);
  engine::platform::SetNetworkReachability(std::nullopt);
  Advance(10);
  ComeBack();
  Frames(2);
  EXPECT_EQ(MobileAds::TotalLoads(), 0);
  EXPECT_FALSE(ads().IsRewardAdReady());
  int called = 0;
  ads().Show_Ad_Inter(game::LoadingComplete([&] { ++called; }), false);
  EXPECT_EQ(called, 1);
  EXPECT_FALSE(Advert("AdvertCloseButton"));
}

TEST_F(AdsTest, AFailedAppOpenLoadIsLoggedAndNotRetried) {
  network().units[kAppOpen] = services::Fill::Offline;
  StartFacade(5);
  EXPECT_TRUE(log.Contains("Failed to load the ad. (reason: Code: 2, Message: Network error.)"));
  ComeBack();
  Advance(5);
  EXPECT_EQ(LoadsOf(kAppOpen), 1);
}

}  // namespace
