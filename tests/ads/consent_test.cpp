// The consent gate of the first scene and the stand-in consent service.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/network.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "game/ads/consent_management_system.h"
#include "game/grownups/grown_up_check.h"
#include "scenes/scenes.h"
#include "services/ads_network.h"
#include "services/consent_service.h"
#include "tests/ads/ads_fixture.h"

namespace {

using services::consent::Choice;
using services::consent::ConsentInformation;

// Runs the first scene's consent gate and checks where it leads, which answer is stored and
// whether adverts may then be requested. SetUp registers the gate as scene 0 and a Next scene
// whose builder just counts arrivals, so a test reads from that counter whether the gate led on,
// and how often. Buttons are pressed by object name, and Advance or Frames must step over the
// form's latency before its result is looked for. A second Begin() in the same test plays the part
// of the next start of the game, with the stored answer still in place.
class ConsentTest : public ads_testing::AdsTest {
 protected:
  // Set in the constructor because GoogleTest runs it before SetUp, so the base fixture's SetUp
  // already sees the flag.
  ConsentTest() { answerConsent = false; }
  void SetUp() override {
    AdsTest::SetUp();
    // Starts from false so that the offline test can prove the gate itself turns main-thread
    // delivery on.
    services::ads::MobileAds::SetRaiseAdEventsOnMainThread(false);
    eng().RegisterScene("Consent", 0, scenes::BuildConsent);
    eng().RegisterScene("Next", 1, [this](engine::GameObject&) { ++arrivals; });
    // The waits in the tests are measured against this 0.3 s: 0.2 s is too early for an answer,
    // and the 0.5 s in PassTheCheck() is enough.
    services::Settings().consent.latency = 0.3f;
  }
  void Begin() { eng().LoadSceneNow("Consent"); }
  std::string Scene() { return eng().activeScene()->name; }
  // Needs exactly one object of that name. The ASSERT leaves just this helper, so after a miss the
  // failure is recorded and the calling test carries on.
  void Tap(const std::string& name) {
    auto found = eng().FindAll(name);
    ASSERT_EQ(found.size(), 1u) << name;
    found.front()->GetComponent<engine::ui::Button>()->Click();
  }
  // A missing object and one hidden by an inactive parent both count as not shown.
  bool Shown(const std::string& name) {
    auto found = eng().FindAll(name);
    return !found.empty() && found.front()->activeInHierarchy();
  }
  game::GrownUpCheck& Check() { return *game::GrownUpCheck::Instance; }
  void Answer(int answer) {
    Check().answerField->SetText(std::to_string(answer));
    Tap("GrownUpConfirmButton");
  }
  // A grown-up answers the open check; the form comes after its latency.
  void PassTheCheck() {
    ASSERT_TRUE(Shown("GrownUpCheckPanel"));
    // The right answer is read from the open check, so the tests hold whatever question it asks.
    Answer(Check().answer());
    Advance(0.5f);
  }
  void DeclineAndStartAgain(bool byAGrownUp);
  int arrivals = 0;
};

// One frame is enough here because nothing is waited for, and the status still being Unknown shows
// that no consent update was completed.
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
  // 0.2 s falls short of the 0.3 s latency, so the scene must not have changed yet. The 2 s that
  // follow go well past it, long enough for a wrong second arrival to show up in the count.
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
    // Both cases run in one fixture, so the counter starts again and both failure flags are set
    // anew each time. The second case also needs the first to have stored no choice, or the panel
    // would not appear.
    arrivals = 0;
    services::Settings().consent.updateFails = c.updateFails;
    services::Settings().consent.formFails = c.formFails;
    Begin();
    Advance(1);
    // A failed update leads on without a tap, while a failed form shows up once a grown-up has
    // passed the check and the form is asked for.
    if (c.formFails) {
      Tap("ConsentGrownUpButton");
      PassTheCheck();
    }
    Advance(1);
    EXPECT_EQ(arrivals, 1);
    EXPECT_TRUE(log.Contains(c.logged));
    EXPECT_FALSE(Advert("ConsentForm"));
    EXPECT_EQ(ConsentInformation::StoredChoice(), Choice::None);  // asked again next time
  }
}

TEST_F(ConsentTest, TheFormIsForAGrownUpAndOpensOnlyBehindTheCheck) {
  Begin();
  Advance(1);
  ASSERT_TRUE(Shown("ConsentGrownUpPanel"));
  EXPECT_FALSE(Advert("ConsentForm"));
  Tap("ConsentGrownUpButton");
  ASSERT_TRUE(Shown("GrownUpCheckPanel"));
  Answer(Check().answer() + 1);  // a wrong answer: a new question, no form
  Advance(1);
  EXPECT_FALSE(Advert("ConsentForm"));
  EXPECT_TRUE(Shown("GrownUpCheckPanel"));
  // The path names the parent so that just this panel's close button matches, as Tap() accepts a
  // single match.
  Tap("GrownUpCheckPanel/CloseButton");  // given up: back to the panel
  Frames(1);
  EXPECT_TRUE(Shown("ConsentGrownUpPanel"));
  EXPECT_EQ(Scene(), "Consent");
  Tap("ConsentGrownUpButton");
  PassTheCheck();
  ASSERT_TRUE(Advert("ConsentForm"));
  EXPECT_FALSE(Shown("ConsentGrownUpPanel"));
  // Its two answers are alike: the same size and the same colour.
  auto* yes = eng().FindAll("ConsentAcceptButton").front();
  auto* no = eng().FindAll("ConsentDeclineButton").front();
  EXPECT_EQ(yes->GetComponent<engine::ui::Rect>()->size,
            no->GetComponent<engine::ui::Rect>()->size);
  EXPECT_EQ(yes->GetComponent<engine::ui::Image>()->color,
            no->GetComponent<engine::ui::Image>()->color);
  Tap("ConsentAcceptButton");
  Frames(2);
  EXPECT_EQ(arrivals, 1);
  EXPECT_EQ(ConsentInformation::StoredChoice(), Choice::Accepted);
  // No button is pressed after this second start, so the arrival count going from 1 to 2 can come
  // only from the stored answer.
  Begin();  // the next start asks nothing
  Advance(1);
  EXPECT_FALSE(Shown("ConsentGrownUpPanel"));
  EXPECT_FALSE(Advert("ConsentForm"));
  EXPECT_EQ(arrivals, 2);
}

// "Not now" (a child alone) and a grown-up's "I don't agree" end alike: the
// answer kept is declined, adverts may be requested (never personalised),
// and the next start asks nothing.
void ConsentTest::DeclineAndStartAgain(bool byAGrownUp) {
  Begin();
  Advance(1);
  if (byAGrownUp) {
    Tap("ConsentGrownUpButton");
    PassTheCheck();
    Tap("ConsentDeclineButton");
  } else {
    Tap("ConsentNotNowButton");
  }
  Frames(2);
  EXPECT_EQ(arrivals, 1);
  // Reads the file rather than StoredChoice(), which proves that the answer reached the disk and
  // not just memory.
  std::ifstream stored(dataDir() / "consent.json");
  std::string text((std::istreambuf_iterator<char>(stored)), {});
  EXPECT_NE(text.find("declined"), std::string::npos);
  Begin();
  Advance(1);
  EXPECT_TRUE(ConsentInformation::CanRequestAds());
  EXPECT_EQ(arrivals, 2);
  EXPECT_FALSE(Shown("ConsentGrownUpPanel"));
}

TEST_F(ConsentTest, NotNowLeadsOnAsDeclinedAndIsKept) {
  DeclineAndStartAgain(false);
}

TEST_F(ConsentTest, ADeclinedFormLeadsOnAndIsKept) {
  DeclineAndStartAgain(true);
}

// Even an accepted form does not open the way to adverts when the service says they may not be
// requested; the gate still leads on to the next scene.
TEST_F(ConsentTest, WhenAdvertsMayNotBeRequestedTheGameGoesOnWithoutThem) {
  services::Settings().consent.canRequestAds = false;
  Begin();
  Advance(1);
  Tap("ConsentGrownUpButton");
  PassTheCheck();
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

// The declined answer from "Not now" must be replaced by the new one, and the callback must have
// run exactly once within two frames of the tap.
TEST_F(ConsentTest, TheFormReopensToChangeTheAnswer) {
  Begin();
  Advance(1);
  Tap("ConsentNotNowButton");
  Frames(2);
  int done = 0;
  game::ConsentManagementSystem::ReopenConsentForm([&] { ++done; });
  Advance(1);
  ASSERT_TRUE(Advert("ConsentForm"));
  Tap("ConsentAcceptButton");
  Frames(2);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(ConsentInformation::StoredChoice(), Choice::Accepted);
}

}  // namespace
