// The consent gate of the first scene and the stand-in consent service.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/network.h"
#include "engine/ui/button.h"
#include "scenes/scenes.h"
#include "services/ads_network.h"
#include "services/consent_service.h"
#include "tests/ads/ads_fixture.h"

namespace {

using services::consent::Choice;
using services::consent::ConsentInformation;

class ConsentTest : public ads_testing::AdsTest {
 protected:
  ConsentTest() { answerConsent = false; }
  void SetUp() override {
    AdsTest::SetUp();
    services::ads::MobileAds::SetRaiseAdEventsOnMainThread(false);
    eng().RegisterScene("Consent", 0, scenes::BuildConsent);
    eng().RegisterScene("Next", 1, [this](engine::GameObject&) { ++arrivals; });
    services::Settings().consent.latency = 0.3f;
  }
  void Begin() { eng().LoadSceneNow("Consent"); }
  std::string Scene() { return eng().activeScene()->name; }
  void Tap(const std::string& name) {
    auto found = eng().FindAll(name);
    ASSERT_EQ(found.size(), 1u) << name;
    found.front()->GetComponent<engine::ui::Button>()->Click();
  }
  int arrivals = 0;
};

TEST_F(ConsentTest, OfflineTheGateLeadsOnAtOnceAndStillSetsMainThreadDelivery) {
  engine::platform::SetNetworkReachability(engine::platform::Reachability::NotReachable);
  Begin();
  Frames(1);
  EXPECT_EQ(Scene(), "Next");
  EXPECT_TRUE(services::ads::MobileAds::raiseAdEventsOnMainThread());
  EXPECT_EQ(ConsentInformation::status(), services::consent::ConsentStatus::Unknown);
}

TEST_F(ConsentTest, WithNoFormNeededTheSceneChangesOnceAndNoFormShows) {
  services::Settings().consent.formRequired = false;
  Begin();
  Advance(0.2f);
  EXPECT_EQ(Scene(), "Consent");  // the answer takes its time
  Advance(2);
  EXPECT_EQ(arrivals, 1);
  EXPECT_FALSE(Advert("ConsentForm"));
  EXPECT_TRUE(ConsentInformation::CanRequestAds());
  EXPECT_TRUE(ConsentInformation::underAgeOfConsent());
}

TEST_F(ConsentTest, ErrorsOfTheUpdateOrOfTheFormStillLeadOn) {
  struct Case {
    const char* name;
    bool updateFails, formFails;
    const char* logged;
  };
  const Case cases[] = {
      {"update", true, false, "FormError 1: Internal error"},
      {"form", false, true, "FormError 4: The consent form could not be loaded."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    arrivals = 0;
    services::Settings().consent.updateFails = c.updateFails;
    services::Settings().consent.formFails = c.formFails;
    Begin();
    Advance(1.5f);
    EXPECT_EQ(arrivals, 1);
    EXPECT_TRUE(log.Contains(c.logged));
    EXPECT_FALSE(Advert("ConsentForm"));
  }
}

TEST_F(ConsentTest, AFirstStartAsksAndAnAcceptedFormLeadsOnAndIsNotAskedAgain) {
  Begin();
  Advance(1);
  ASSERT_TRUE(Advert("ConsentForm"));
  EXPECT_EQ(Scene(), "Consent");  // waits for the player
  Tap("ConsentAcceptButton");
  Frames(2);
  EXPECT_EQ(arrivals, 1);
  EXPECT_FALSE(Advert("ConsentForm"));
  EXPECT_TRUE(ConsentInformation::PersonalisedAdsAllowed());
  Begin();  // the next start
  Advance(1);
  EXPECT_FALSE(Advert("ConsentForm"));
  EXPECT_EQ(arrivals, 2);
}

TEST_F(ConsentTest, ADeclinedFormLeadsOnWithAdvertsNotPersonalisedAndTheNextStartGoesOn) {
  Begin();
  Advance(1);
  Tap("ConsentDeclineButton");
  Frames(2);
  EXPECT_EQ(arrivals, 1);
  EXPECT_EQ(ConsentInformation::StoredChoice(), Choice::Declined);
  EXPECT_FALSE(ConsentInformation::PersonalisedAdsAllowed());
  EXPECT_TRUE(ConsentInformation::CanRequestAds());
  std::ifstream stored(dataDir() / "consent.json");
  std::string text((std::istreambuf_iterator<char>(stored)), {});
  EXPECT_NE(text.find("declined"), std::string::npos);
  Begin();
  Advance(1);
  EXPECT_EQ(arrivals, 2);
  EXPECT_FALSE(Advert("ConsentForm"));
}

TEST_F(ConsentTest, WhenAdvertsMayNotBeRequestedTheGameGoesOnWithoutThem) {
  services::Settings().consent.canRequestAds = false;
  Begin();
  Advance(1);
  Tap("ConsentAcceptButton");
  Frames(2);
  EXPECT_EQ(arrivals, 1);
  EXPECT_FALSE(ConsentInformation::CanRequestAds());
  EXPECT_TRUE(log.Contains("adverts may not be requested"));
  // The facade itself asks for nothing: the network is never started and no
  // advert is requested (the stand-in would refuse them, but is never asked).
  StartFacade(3);
  EXPECT_FALSE(services::ads::MobileAds::initialized());
  EXPECT_EQ(services::ads::MobileAds::TotalLoads(), 0);
  EXPECT_FALSE(log.Contains("Adverts may not be requested without consent."));
}

}  // namespace
