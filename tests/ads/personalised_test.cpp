// Nothing chosen for the viewer reaches a child: the stand-in network
// personalises an advert only for a request that allows it, with consent,
// and the game never sends such a request.
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "services/ads_network.h"
#include "services/consent_service.h"
#include "tests/ads/ads_fixture.h"

namespace {

using services::ads::AdRequest;
using services::ads::BannerView;
using services::ads::FullScreenAd;
using services::ads::MobileAds;

// Checks that an advert is personalised only when consent, the request and the app's configuration
// all allow it, and that the facade's own requests never do. The first test walks a table of
// combinations through a full-screen advert and a banner, comparing the flag on the advert and the
// text on the banner. The second gives consent, starts the facade and inspects the adverts it
// loaded. Consent given by Agree() lasts for the rest of a test, so cases without it must come
// first.
class PersonalisedTest : public ads_testing::AdsTest {
 protected:
  PersonalisedTest() { answerConsent = false; }
  // A grown-up agreed on the consent form.
  void Agree() {
    services::consent::ConsentForm::ShowPrivacyOptionsForm({});
    Advance(0.5f);
    auto found = eng().FindAll("ConsentAcceptButton");
    ASSERT_EQ(found.size(), 1u);
    found.front()->GetComponent<engine::ui::Button>()->Click();
    Frames(2);
    ASSERT_TRUE(services::consent::ConsentInformation::PersonalisedAdsAllowed());
  }
  // A load that fails gives false and also a failed expectation, so a missing advert cannot pass
  // for one that is not personalised. The callback writes to a local variable, so Advance(1) must
  // outlast the load.
  bool FullScreenPersonalised(const AdRequest& request) {
    std::shared_ptr<FullScreenAd> loaded;
    FullScreenAd::Load(FullScreenAd::Format::Interstitial, ads_testing::kInterstitial, request,
                       [&](std::shared_ptr<FullScreenAd> ad, auto) { loaded = ad; });
    Advance(1);
    EXPECT_TRUE(loaded);
    return loaded && loaded->personalised();
  }
};

TEST_F(PersonalisedTest, OnlyARequestThatAllowsItWithConsentGetsAPersonalisedAdvert) {
  eng().LoadSceneNow("Other");
  struct Row {
    const char* what;
    bool agreed, childDirected, nonPersonalised, appTagged;
    bool personalised;
  };
  // With consent, one restriction from any of the three flags is enough to turn personalising off;
  // the plain request is the one row that expects true.
  const Row rows[] = {
      {"no consent", false, false, false, false, false},
      {"consent, a plain request", true, false, false, false, true},
      {"consent, a child-directed request", true, true, false, false, false},
      {"consent, a non-personalised request", true, false, true, false, false},
      {"consent, the app tagged child-directed", true, false, false, true, false},
      {"consent, the game's own request", true, true, true, true, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    if (r.agreed && !services::consent::ConsentInformation::PersonalisedAdsAllowed()) Agree();
    // A new configuration is set for each row, so the app tag of one row does not carry over to
    // the next.
    services::ads::RequestConfiguration config;
    config.tagForChildDirectedTreatment = r.appTagged;
    MobileAds::SetRequestConfiguration(config);
    AdRequest request;
    request.tagForChildDirectedTreatment = r.childDirected;
    request.nonPersonalised = r.nonPersonalised;
    EXPECT_EQ(FullScreenPersonalised(request), r.personalised);
    auto banner = BannerView::Create(ads_testing::kBanner, services::ads::AdSize::Banner,
                                     services::ads::AdPosition::Bottom);
    banner->LoadAd(request);
    Advance(1);
    ASSERT_TRUE(banner->loaded());
    EXPECT_EQ(banner->personalised(), r.personalised);
    auto label = eng().FindAll("BannerAdvert/AdvertText");
    // Exactly one label may be found, so a banner from an earlier row must be gone by now.
    ASSERT_EQ(label.size(), 1u);
    EXPECT_EQ(label.front()->GetComponent<engine::ui::Text>()->text,
              r.personalised ? "Test advert" : "Test advert, not personalised");
  }
}

TEST_F(PersonalisedTest, TheGamesRequestsAreNeverPersonalisedEvenWithConsent) {
  eng().LoadSceneNow("Other");
  // Consent comes before the facade starts, so its requests are made at a time when personalised
  // adverts would be allowed.
  Agree();
  EXPECT_TRUE(services::consent::ConsentInformation::CanRequestAds());
  StartFacade(3);
  // Without this check the loop below would pass on an empty list and prove nothing.
  ASSERT_FALSE(services::ads::BannerViews().empty());
  for (const auto& banner : services::ads::BannerViews()) EXPECT_FALSE(banner->personalised());
  ASSERT_TRUE(ads().Interstitial_High_Ecpm);
  EXPECT_FALSE(ads().Interstitial_High_Ecpm->personalised());
  ads().ShowInterstitialAd();
  Frames(1);
  auto note = eng().FindAll("TestAdvert/PersonalisedText");
  ASSERT_EQ(note.size(), 1u);
  EXPECT_EQ(note.front()->GetComponent<engine::ui::Text>()->text, "Not personalised");
}

}  // namespace
