// The advert facade: its identifiers, its one copy, the removed-adverts
// switch, and the cycles of the full-screen formats against a scripted
// stand-in network.
#include <gtest/gtest.h>

#include "engine/storage/preferences.h"
#include "game/ads/ads_manager.h"
#include "game/ads/inter_ad_calling.h"
#include "game/state/pref_keys.h"
#include "scenes/advert_facade.h"
#include "tests/ads/ads_fixture.h"

namespace {

using ads_testing::AdsTest;
using game::AdsManager;
using game::AdsStatus;
using services::Fill;

using ads_testing::kAppOpen;
using ads_testing::kBanner;
using ads_testing::kInterstitial;
using ads_testing::kRewarded;
using ads_testing::kRewardedInterstitial;

TEST_F(AdsTest, TestModeUsesThePublishedTestUnitsWhateverTheSceneSet) {
  eng().RegisterScene("Real", 5, [](engine::GameObject& root) {
    auto& m = root.AddChild("AdsManager").AddComponent<AdsManager>();
    m.Ad_Ids.Intersitial = "real-interstitial";
    m.Test_Ads = false;
  });
  eng().LoadSceneNow("Real");
  EXPECT_EQ(ads().ADMOB_ID.Intersitial, "real-interstitial");
  EXPECT_TRUE(log.Contains("isTest  False"));
  eng().LoadSceneNow("Other");
  // The facade outlives scene changes, so the first one is destroyed by hand and a frame lets that
  // take effect. Otherwise the copy made by StartFacade would destroy itself as the second one,
  // and the test ids would never be seen.
  engine::Engine::Current().Destroy(ads().gameObject());
  Frames(1);

  StartFacade();
  EXPECT_TRUE(log.Contains("isTest  True"));
  const game::AD_IDs& ids = ads().ADMOB_ID;
  EXPECT_EQ(ids.AdmobAppID, "ca-app-pub-3940256099942544~3347511713");
  EXPECT_EQ(ids.Intersitial, kInterstitial);
  EXPECT_EQ(ids.Rewarded_Ad, kRewarded);
  EXPECT_EQ(ids.Interstitial_Rewarded_Ad, kRewardedInterstitial);
  EXPECT_EQ(ids.AppOpen_Ad, kAppOpen);
  for (const std::string* banner : {&ids.Banner_1_ME, &ids.Banner_1_LE, &ids.Banner_2_ME,
                                    &ids.Banner_2_LE, &ids.Big_Banner_ME, &ids.Big_Banner_LE})
    EXPECT_EQ(*banner, kBanner);
  // Every request went to a test unit.
  EXPECT_EQ(LoadsOf(kInterstitial), 1);
  EXPECT_EQ(LoadsOf(kRewarded), 1);
  EXPECT_EQ(LoadsOf(kRewardedInterstitial), 1);
  EXPECT_EQ(LoadsOf(kAppOpen), 1);
  // One request per banner placement: each medium unit fills, so no low unit is asked. With one
  // request for each of the four full-screen formats the total is 3 + 4 = 7.
  EXPECT_EQ(LoadsOf(kBanner), 3);
  EXPECT_EQ(services::ads::MobileAds::TotalLoads(), 7);
}

TEST_F(AdsTest, ASecondCopyDestroysItselfAndNeverStartsTheNetworkAgain) {
  StartFacade();
  AdsManager* first = &ads();
  eng().LoadSceneNow("Ads");  // the scene comes again with its own copy
  // Long enough for a second network start, which would come one second after the new copy
  // appeared, to show in the log.
  Advance(3);
  EXPECT_EQ(&ads(), first);
  EXPECT_EQ(eng().FindAll("AdsManager").size(), 1u);
  EXPECT_EQ(eng().FindAll("InterAd_Calling", true).size(), 1u);
  int starts = 0;
  for (auto& line : log.lines()) starts += line == "ADV -> AdmobInitializing";
  EXPECT_EQ(starts, 1);
  EXPECT_TRUE(first->Fake_load);  // its pacing screen is the persistent one
  EXPECT_TRUE(first->Fake_load->gameObject().IsDescendantOf(eng().persistentRoot()));
}

TEST_F(AdsTest, OnlyTheExactTextTrueRemovesAdverts) {
  auto& prefs = engine::storage::Preferences::Shared();
  EXPECT_TRUE(AdsManager::GetAdsStatus());  // nothing stored
  // Near misses: different case, a leading space, other words for yes and an empty text. Each must
  // leave adverts on, which is what a true result means.
  for (const char* text : {"", "True", "TRUE", "yes", "1", "false", " true"}) {
    prefs.SetString(game::PrefKeys::RemoveAds, text);
    EXPECT_TRUE(AdsManager::GetAdsStatus()) << '"' << text << '"';
  }
  AdsManager::SetAdsStatus();
  EXPECT_EQ(prefs.GetString(game::PrefKeys::RemoveAds), "true");
  EXPECT_FALSE(AdsManager::GetAdsStatus());
}

// ---- full-screen cycles ----

struct LoadCase {
  const char* name;
  Fill fill;
  AdsStatus status;
  bool inUse;          // Interstitial_HighEcpm / RewardVideo_High_Ecpm afterwards
  const char* logged;  // the debug line of the answer
};

TEST_F(AdsTest, EachFullScreenLoadEndsLoadedOrWithoutInventory) {
  const LoadCase cases[] = {
      {"fill", Fill::Fill, AdsStatus::Loaded, true, "Interstitial ad loaded with response : "},
      {"no fill", Fill::NoFill, AdsStatus::NoInventory, false,
       "interstitial ad failed to load an ad with error : Code: 3, Message: No fill."},
      {"fails", Fill::FailAfterDelay, AdsStatus::NoInventory, false,
       "interstitial ad failed to load an ad with error : Code: 0"},
  };
  for (const LoadCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row needs a fresh start, so the fixture is taken down and set up again by hand. The
    // pairs stay balanced: the framework's own set-up is matched by the first TearDown here, and
    // the last SetUp by the framework's TearDown. The fill is set afterwards, as it belongs to the
    // new set-up.
    TearDown();
    SetUp();
    network().fill = c.fill;
    StartFacade(4);
    EXPECT_EQ(AdsManager::iAdStatus, c.status);
    EXPECT_EQ(AdsManager::rAdStatus, c.status);
    EXPECT_EQ(AdsManager::Interstitial_HighEcpm, c.inUse);
    EXPECT_EQ(AdsManager::RewardVideo_High_Ecpm, c.inUse);
    EXPECT_TRUE(log.Contains(c.logged));
    EXPECT_EQ(ads().IsRewardAdReady(), c.inUse);
    // The rewarded interstitial keeps "Loading" until it opens.
    EXPECT_EQ(AdsManager::riAdStatus, c.inUse ? AdsStatus::Loading : AdsStatus::NoInventory);
  }
}

TEST_F(AdsTest, AfterOneFailedInterstitialLoadItIsNeverAskedForAgain) {
  network().units[kInterstitial] = Fill::NoFill;
  StartFacade();
  ASSERT_FALSE(AdsManager::Interstitial_HighEcpm);
  // From here a request would succeed, so a count that stays at 1 shows that the manager itself
  // holds back, not the network.
  network().units.clear();  // the network would fill now
  for (int i = 0; i < 3; ++i) {
    int called = 0;
    ads().Show_Ad_Inter(game::LoadingComplete([&] { ++called; }), false);
    EXPECT_EQ(called, 1);  // at once, no pause
    EXPECT_FALSE(Advert("AdvertPause"));
    ads().LoadInterAd();
    Advance(1);
  }
  EXPECT_EQ(LoadsOf(kInterstitial), 1);
  // The whole list is compared in order, so an extra event from the shows and load calls above
  // would fail the test as well as a missing one.
  EXPECT_EQ(Events(), std::vector<std::string>(
                          {"AdmobInitializing", "AdmobInitialized", "Admob_MB_LoadRequest_M_Ecpm",
                           "Admob_iAd_LoadRequest_H_Ecpm", "Admob_riAd_LoadRequest_H_Ecpm",
                           "Admob_rAd_LoadRequest_H_Ecpm", "Admob_iAd_NoInventery_H_Ecpm",
                           "Admob_MB_Loaded_M_Ecpm"}));
}

TEST_F(AdsTest, RewardedFormatsTakeTurnsAndTheOtherStandsInWhenOneCannotShow) {
  StartFacade();
  int paid = 0;
  game::Delegate_Reward pay([&] { ++paid; });
  // Video, then rewarded interstitial, then video again.
  const char* expected[] = {"RewardedAdvert", "RewardedInterstitialAdvert", "RewardedAdvert"};
  for (const char* advert : expected) {
    SCOPED_TRACE(advert);
    ads().Show_Ad_Reward(pay);
    Frames(1);
    ASSERT_TRUE(Advert(advert));
    // The countdown is about five seconds; a video closed before its end pays nothing, so closing
    // too soon would break the count of payments.
    Advance(5.2f);  // to the end of the countdown
    ASSERT_TRUE(CloseAdvert());
    Advance(1);  // the next one loads
  }
  EXPECT_EQ(paid, 3);

  // Now the video's turn with no video to show: the rewarded interstitial
  // plays instead, and the video's turn comes next.
  network().units[kRewarded] = Fill::NoFill;
  ads().Show_Ad_Reward(pay);
  Advance(5.2f);
  ASSERT_TRUE(CloseAdvert());
  Advance(1);
  ASSERT_TRUE(Advert("RewardedAdvert") == nullptr);
  EXPECT_EQ(paid, 4);
  EXPECT_EQ(ads().a, 0);
  ads().Show_Ad_Reward(pay);
  Frames(1);
  EXPECT_TRUE(Advert("RewardedAdvert"));
  Advance(5.2f);
  CloseAdvert();
  EXPECT_EQ(paid, 5);
  // The video's reload failed: from now on only the rewarded interstitial
  // plays, on every call.
  Advance(1);
  ASSERT_FALSE(AdsManager::RewardVideo_High_Ecpm);
  for (int i = 0; i < 2; ++i) {
    ads().Show_Ad_Reward(pay);
    // One frame is enough here: a rewarded interstitial pays even when closed early, so the two
    // calls take the count from 5 to 7.
    Frames(1);
    EXPECT_TRUE(Advert("RewardedInterstitialAdvert")) << i;
    CloseAdvert();
    Advance(1);
  }
  EXPECT_EQ(paid, 7);
}

TEST_F(AdsTest, WithNeitherFormatReadyTheTurnsStillAlternateAndNothingPays) {
  network().fill = Fill::NoFill;
  StartFacade();
  int paid = 0;
  for (int expectedTurn : {1, 0, 1}) {
    ads().Show_Ad_Reward(game::Delegate_Reward([&] { ++paid; }));
    EXPECT_EQ(ads().a, expectedTurn);
  }
  // Six seconds outlast the countdown of an advert, so a payment arriving late would be caught.
  Advance(6);
  EXPECT_EQ(paid, 0);
  EXPECT_FALSE(Advert("AdvertCloseButton"));
}

TEST_F(AdsTest, ARewardedInterstitialClosedEarlyPaysOnceAndAVideoClosedEarlyPaysNothing) {
  StartFacade();
  int paid = 0;
  game::Delegate_Reward pay([&] { ++paid; });
  ads().a = 1;
  ads().Show_Ad_Reward(pay);
  Advance(1);
  ASSERT_TRUE(Advert("RewardedInterstitialAdvert"));
  ASSERT_TRUE(CloseAdvert());
  EXPECT_EQ(paid, 1);
  // Past the end of the countdown the sum must still be 1: closing early has paid, and the
  // countdown may not pay again.
  Advance(6);
  EXPECT_EQ(paid, 1);

  ads().Show_Ad_Reward(pay);  // the video's turn
  Advance(1);
  ASSERT_TRUE(Advert("RewardedAdvert"));
  ASSERT_TRUE(CloseAdvert());
  Advance(6);
  EXPECT_EQ(paid, 1);
  EXPECT_TRUE(log.Contains("Rewarded ad full screen content closed."));
}

TEST_F(AdsTest, ARewardCallbackOfAComponentThatIsGoneIsNotCalled) {
  struct Payer : engine::Component {
    int* paid = nullptr;
    void Pay() { ++*paid; }
  };
  StartFacade();
  int paid = 0;
  engine::GameObject& holder = eng().sceneRoot()->AddChild("Payer");
  auto& payer = holder.AddComponent<Payer>();
  // The counter lives in the test, not in the component, so it can still be read after the
  // component is destroyed.
  payer.paid = &paid;
  ads().a = 1;
  // The delegate is made from the component and its method, so it can tell that the component is
  // gone, which a bare lambda could not.
  ads().Show_Ad_Reward(game::Delegate_Reward(&payer, &Payer::Pay));
  Frames(2);
  eng().LoadSceneNow("Other");  // the screen that asked is gone
  // Closing a rewarded interstitial early would normally pay, so 0 is due to the missing component
  // and not to the early close.
  ASSERT_TRUE(CloseAdvert());
  EXPECT_EQ(paid, 0);
}

TEST_F(AdsTest, AFormatThatFailsToOpenIsDroppedAndLoadedAgain) {
  // These units load but cannot open, which is why the formats still report ready before the first
  // show.
  network().openFails = {kRewardedInterstitial, kRewarded};
  StartFacade();
  ASSERT_TRUE(ads().IsRewardAdReady());
  int paid = 0;
  for (int turn = 0; turn < 2; ++turn) {
    ads().Show_Ad_Reward(game::Delegate_Reward([&] { ++paid; }));
    Frames(2);
  }
  // Checked before time moves on, because the reload would make the formats ready again.
  EXPECT_FALSE(ads().IsRewardAdReady());  // neither reports ready any more
  EXPECT_TRUE(log.Contains("Rewarded interstitial ad failed to open full screen content"));
  EXPECT_TRUE(log.Contains("Rewarded ad failed to open full screen content"));
  network().openFails.clear();
  Advance(1);
  EXPECT_EQ(LoadsOf(kRewardedInterstitial), 2);
  EXPECT_EQ(LoadsOf(kRewarded), 2);
  EXPECT_TRUE(ads().IsRewardAdReady());
  EXPECT_EQ(paid, 0);
}

TEST_F(AdsTest, RemovedAdvertsStopInterstitialsBannersAndAppOpenButNotRewardedOnes) {
  // Set before the start, since the first requests are made during it and banners already loaded
  // would spoil the counts.
  AdsManager::SetAdsStatus();
  StartFacade();
  EXPECT_TRUE(ads().isAdmobInitialized);  // started all the same
  EXPECT_EQ(LoadsOf(kInterstitial), 0);
  EXPECT_EQ(LoadsOf(kBanner), 0);
  EXPECT_EQ(LoadsOf(kAppOpen), 0);
  EXPECT_EQ(LoadsOf(kRewarded), 1);
  EXPECT_EQ(LoadsOf(kRewardedInterstitial), 1);
  int called = 0;
  ads().Show_Ad_Inter(game::LoadingComplete([&] { ++called; }), false);
  EXPECT_EQ(called, 1);
  ads().Show_BannerAd1();
  ads().Show_BannerAd_Medium(game::AdPosition::Top);
  services::ads::MobileAds::RaiseAppState(services::ads::AppState::Foreground);
  Frames(2);
  EXPECT_FALSE(Advert("BannerAdvert"));
  EXPECT_FALSE(Advert("AppOpenAdvert"));
  int paid = 0;
  ads().Show_Ad_Reward(game::Delegate_Reward([&] { ++paid; }));
  Advance(5.2f);
  ASSERT_TRUE(CloseAdvert());
  EXPECT_EQ(paid, 1);
}

TEST_F(AdsTest, AnInterstitialIsShownClosedAndLoadedAgainThreeSecondsLater) {
  StartFacade();
  ads().ShowInterstitialAd();
  Frames(1);
  ASSERT_TRUE(Advert("TestAdvert"));
  EXPECT_FALSE(Advert("AdvertCloseButton"));  // not closable at once
  Advance(3.1f);
  ASSERT_TRUE(CloseAdvert());
  EXPECT_EQ(AdsManager::iAdStatus, AdsStatus::NotLoaded);
  // 2.5 seconds after closing is short of the 3 second wait, so there is no new request yet; 1.5
  // more make 4, enough for the request and its answer.
  Advance(2.5f);
  EXPECT_EQ(LoadsOf(kInterstitial), 1);
  Advance(1.5f);
  EXPECT_EQ(LoadsOf(kInterstitial), 2);
  EXPECT_EQ(AdsManager::iAdStatus, AdsStatus::Loaded);
}

TEST_F(AdsTest, AReloadThatFailsTurnsTheInterstitialOffUntilRestart) {
  StartFacade();
  ads().ShowInterstitialAd();
  Advance(3.1f);
  // Changed while the advert is up: the first load has filled, and only the reload after closing
  // meets the dry network.
  network().units[kInterstitial] = Fill::NoFill;  // the network runs dry
  ASSERT_TRUE(CloseAdvert());
  Advance(4);
  EXPECT_EQ(LoadsOf(kInterstitial), 2);
  EXPECT_EQ(AdsManager::iAdStatus, AdsStatus::NoInventory);
  EXPECT_FALSE(AdsManager::Interstitial_HighEcpm);
  int called = 0;
  // The count is checked without moving time, so the callback must run at once, with no pacing
  // pause.
  ads().Show_Ad_Inter(game::LoadingComplete([&] { ++called; }), false);
  EXPECT_EQ(called, 1);
}

}  // namespace
