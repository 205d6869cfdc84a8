// Banner placements: the medium-eCPM unit first, the low-eCPM unit once
// after a failure, and shows that move the views that exist.
#include <gtest/gtest.h>

#include "game/ads/ads_manager.h"
#include "scenes/advert_facade.h"
#include "services/ads_network.h"
#include "services/ads_views.h"
#include "tests/ads/ads_fixture.h"

namespace {

using ads_testing::AdsTest;
using game::AdPosition;
using game::AdsManager;
using game::AdsStatus;
using services::Fill;
using View = std::shared_ptr<services::ads::BannerView>;

// The facade with a unit of its own for every banner tier.
class BannerTest : public AdsTest {
 protected:
  // The units are replaced while the scene is being built, before the manager asks for anything.
  // Each tier gets its own identifier so that LoadsOf can tell a first request from a fallback.
  void SetUp() override {
    AdsTest::SetUp();
    eng().RegisterScene("Units", 7, [](engine::GameObject& root) {
      scenes::AddAdvertFacade(root);
      auto* m = root.Find("AdsManager")->GetComponent<AdsManager>();
      m->Test_Ads = false;
      m->Ad_Ids = game::AdsManager::TestIds();
      m->Ad_Ids.Banner_1_ME = "b1-me", m->Ad_Ids.Banner_1_LE = "b1-le";
      m->Ad_Ids.Banner_2_ME = "b2-me", m->Ad_Ids.Banner_2_LE = "b2-le";
      m->Ad_Ids.Big_Banner_ME = "mb-me", m->Ad_Ids.Big_Banner_LE = "mb-le";
    });
  }
  void Start() {
    eng().LoadSceneNow("Units");
    // Long enough for a fallback as well: 1 s before the start, 0.2 s of start-up, 0.4 s for the
    // medium tier's answer and 0.4 s for the low tier's make about 2 s.
    Advance(2.5f);
  }
};

TEST_F(BannerTest, AFailedMediumEcpmLoadFallsBackToTheLowEcpmUnitOnce) {
  for (const char* unit : {"b1-me", "b2-me", "mb-me"}) network().units[unit] = Fill::NoFill;
  Start();
  // Far longer than both loads take, so a repeated request would show in the counts of 1 below.
  Advance(10);
  struct Row {
    const char *medium, *low;
    const View& lowView;
    bool lowFlag, loaded;
    AdsStatus status;
  };
  // Built only after the waits: the flags and statuses are copied into the rows here, while the
  // views are held by reference.
  const Row rows[] = {
      {"b1-me", "b1-le", ads().SmallBanner_L_Low_ECPM, AdsManager::FirstBanner_Low_Ecpm,
       AdsManager::isSmallBannerLoadedFirst, AdsManager::smallBannerStatus},
      {"b2-me", "b2-le", ads().SmallBanner_R_Low_ECPM, AdsManager::SecondBanner_Low_Ecpm,
       AdsManager::isSmallBannerLoadedSecond, AdsManager::small2ndBannerStatus},
      {"mb-me", "mb-le", ads().MediumBannerLowEcpm, AdsManager::Big_Banner_LE,
       AdsManager::isMediumBannerLoaded, AdsManager::mediumBannerStatus},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.medium);
    EXPECT_EQ(LoadsOf(r.medium), 1);
    EXPECT_EQ(LoadsOf(r.low), 1);
    ASSERT_TRUE(r.lowView);
    EXPECT_TRUE(r.lowFlag);
    EXPECT_TRUE(r.loaded);
    EXPECT_EQ(r.status, AdsStatus::Loaded);
  }
  EXPECT_TRUE(log.Contains("Banner view failed to load an ad with error : Code: 3"));
  ads().Show_BannerAd1();
  EXPECT_TRUE(ads().SmallBanner_L_Low_ECPM->visible());
  // The failed medium view still exists beside the low one, so the show has to pick between them.
  EXPECT_FALSE(ads().SmallBanner_L_Medium_Ecpm->visible());
  EXPECT_EQ(ads().SmallBanner_L_Low_ECPM->position(), ads().banner1);
  ads().Show_BannerAd_Medium(AdPosition::Center);
  EXPECT_TRUE(ads().MediumBannerLowEcpm->visible());
  EXPECT_EQ(ads().MediumBannerLowEcpm->position(), AdPosition::Center);
  auto events = Events();
  for (const char* name :
       {"Admob_MB_LoadRequest_M_Ecpm", "Admob_MB_NoInventory_M_Ecpm", "Admob_MB_LoadRequest_L_Ecpm",
        "Admob_MB_Loaded_L_Ecpm", "Admob_MB_ShowCall_L_Ecpm"})
    EXPECT_EQ(std::count(events.begin(), events.end(), name), 1) << name;
}

// Each failure takes 2 s: the medium tier fails at about 3.2 s and the low tier at about 5.2 s,
// inside the 8.5 s that Start and the next wait give. The sum of 4 is one request for each of the
// four units, and it must stay 4 after a show and ten more seconds.
TEST_F(BannerTest, WhenBothUnitsFailNothingShowsAndNothingIsAskedAgain) {
  network().fill = Fill::FailAfterDelay;
  network().units = {};
  Start();
  Advance(6);
  EXPECT_EQ(LoadsOf("mb-me") + LoadsOf("mb-le") + LoadsOf("b1-me") + LoadsOf("b1-le"), 4);
  // The two placements end in different states after the same failures: the medium banner in
  // NotLoaded, the small one in NoInventory.
  EXPECT_EQ(AdsManager::mediumBannerStatus, AdsStatus::NotLoaded);
  EXPECT_EQ(AdsManager::smallBannerStatus, AdsStatus::NoInventory);
  EXPECT_FALSE(AdsManager::isMediumBannerLoaded);
  ads().Show_BannerAd_Medium(AdPosition::Top);
  // A view without an advert is not shown, so that it cannot come up later
  // beside another.
  EXPECT_FALSE(ads().MediumBannerLowEcpm->visible());
  EXPECT_FALSE(Advert("MediumRectangleAdvert"));
  Advance(10);
  EXPECT_EQ(LoadsOf("mb-me") + LoadsOf("mb-le") + LoadsOf("b1-me") + LoadsOf("b1-le"), 4);
  EXPECT_EQ(AdsManager::MediumbannerLowEcpm.size(),
            1u);  // the entry of the request that never loaded
}

// The first loads succeed, so no low-tier request is ever listed. When a later refresh of the
// medium tier fails, the low-tier flag is set although no low view exists, and the shows must cope
// with that null view.
TEST_F(BannerTest, AFailedRefreshLeavesTheLowTierWithNoViewToShow) {
  Start();
  ASSERT_TRUE(AdsManager::isSmallBannerLoadedFirst);
  ASSERT_EQ(AdsManager::First_Small_Banner_Low_Ecpm.size(), 0u);
  // Changed only after Start, so that the first load is filled and just the refresh fails.
  network().units["b1-me"] = Fill::NoFill;
  network().units["mb-me"] = Fill::NoFill;
  ads().SmallBanner_L_Medium_Ecpm->Refresh();
  ads().MediumBannerMediumEcpm->Refresh();
  Advance(1);
  EXPECT_TRUE(AdsManager::FirstBanner_Low_Ecpm);
  EXPECT_FALSE(ads().SmallBanner_L_Low_ECPM);  // the list was empty: no fallback
  EXPECT_FALSE(ads().MediumBannerLowEcpm);
  ads().Show_BannerAd1();
  EXPECT_FALSE(ads().SmallBanner_L_Medium_Ecpm->visible());
  // Hidden by hand first, so that a visible view afterwards could only come from the show that
  // follows.
  ads().MediumBannerMediumEcpm->Hide();
  ads().Show_BannerAd_Medium(AdPosition::Top);
  EXPECT_FALSE(ads().MediumBannerMediumEcpm->visible());
}

TEST_F(BannerTest, TheMediumBannerMovesWithoutBeingMadeAgain) {
  Start();
  // A copy of the shared pointer, compared after the second show to prove that the same view was
  // moved. The view count and the single load rule out a second view or request.
  View first = ads().MediumBannerMediumEcpm;
  ASSERT_TRUE(first);
  EXPECT_FALSE(first->visible());  // hidden until shown
  size_t views = services::ads::BannerViews().size();
  ads().Show_BannerAd_Medium(AdPosition::Top);
  EXPECT_EQ(first->position(), AdPosition::Top);
  ads().Show_BannerAd_Medium(AdPosition::Center);
  EXPECT_EQ(ads().MediumBannerMediumEcpm, first);
  EXPECT_EQ(first->position(), AdPosition::Center);
  EXPECT_TRUE(first->visible());
  EXPECT_EQ(services::ads::BannerViews().size(), views);
  EXPECT_EQ(LoadsOf("mb-me"), 1);
  Frames(1);
  engine::GameObject* drawn = Advert("MediumRectangleAdvert");
  ASSERT_TRUE(drawn);
  // Height 0 is the middle of the canvas, matching the Center position asked for last.
  EXPECT_EQ(drawn->localPosition.y, 0);
  ads().Hide_BannerAd_Medium();
  // Checked without stepping a frame: the drawn advert has to be gone as soon as the hide returns.
  EXPECT_FALSE(Advert("MediumRectangleAdvert"));
}

TEST_F(BannerTest, HidesBeforeAnyLoadAndShowsUnderRemovedAdvertsDoNoHarm) {
  // No time passes after the scene loads, so the manager has made no views yet and each call below
  // meets null ones.
  eng().LoadSceneNow("Units");
  ads().Hide_BannerAd1();
  ads().Hide_BannerAd2();
  ads().Hide_BannerAd_Medium();
  ads().Show_BannerAd1();  // not started yet: nothing to show
  EXPECT_TRUE(services::ads::BannerViews().empty());
  Advance(2.5f);
  // Makes sure the banner is up first; otherwise the check that the later show hides it would
  // prove nothing.
  ASSERT_TRUE(ads().SmallBanner_L_Medium_Ecpm->visible());
  AdsManager::SetAdsStatus();
  ads().Show_BannerAd1();  // hides what is there and shows nothing
  EXPECT_FALSE(ads().SmallBanner_L_Medium_Ecpm->visible());
  EXPECT_TRUE(log.Contains("Loading banner ad."));
}

// One advert view at a time, whatever has loaded and whatever the screens
// ask for: which view shows in each state.
TEST_F(BannerTest, OneViewShowsAtATime) {
  struct Row {
    const char* what;
    std::vector<const char*> unfilled;  // units that never fill
    bool medium;                        // a screen asks for the medium banner
    bool fullScreen;                    // a rewarded advert is up
    const char* shown;                  // the unit of the one view shown, or ""
  };
  const Row rows[] = {
      {"everything filled", {}, false, false, "b1-me"},
      {"banner 1 on its low tier", {"b1-me"}, false, false, "b1-le"},
      {"banner 1 without an advert: banner 2 in its place",
       {"b1-me", "b1-le"},
       false,
       false,
       "b2-me"},
      {"the medium banner asked for", {}, true, false, "mb-me"},
      {"the medium banner asked for but empty", {"mb-me", "mb-le"}, true, false, "b1-me"},
      {"a full-screen advert up", {}, false, true, ""},
      {"a full-screen advert up over the medium banner", {}, true, true, ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    // Set before Start, because the units are requested during it. An empty list leaves every unit
    // filled.
    for (const char* unit : r.unfilled) network().units[unit] = Fill::NoFill;
    Start();
    Advance(3);
    if (r.medium) ads().Show_BannerAd_Medium(AdPosition::Center);
    if (r.fullScreen) {
      // The rewarded advert is opened after any medium banner, so the last row proves that it
      // hides a banner already on screen.
      ads().Show_Ad_Reward(nullptr);
      Frames(2);
      ASSERT_TRUE(services::ads::FullScreenAd::Showing());
    }
    Frames(1);
    // Collects every visible view, so a second one showing beside the expected one fails the row
    // too.
    std::vector<std::string> shown;
    for (const View& v : services::ads::BannerViews())
      if (v->visible()) shown.push_back(v->unit());
    EXPECT_EQ(shown, r.shown[0] ? std::vector<std::string>{r.shown} : std::vector<std::string>{});
    // A full-screen advert counts as a view itself: with one up the total is 1 although no banner
    // shows.
    EXPECT_EQ(services::ads::VisibleAdvertViews(), r.fullScreen ? 1 : r.shown[0] ? 1 : 0);
    for (const View& v : services::ads::BannerViews())
      if (v->visible()) {
        // The medium rectangle is only ever asked for at Center here, and small banners belong at
        // the bottom, banner 2 included when it stands in for banner 1.
        EXPECT_EQ(v->position(), v->size() == services::ads::AdSize::MediumRectangle
                                     ? AdPosition::Center
                                     : AdPosition::Bottom);
      }
    // The next row is a new run.
    CloseAdvert();
    network().units.clear();
    eng().LoadSceneNow("Other");
    // The manager is still reachable after the change of scene, so it is destroyed by hand; the
    // frame after it lets that finish before the next row builds its own.
    eng().Destroy(ads().gameObject());
    Frames(1);
  }
}

}  // namespace
