// Advert steps as analytics events, and the analytics dependency check.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>

#include "game/ads/firebase_events.h"
#include "services/analytics_service.h"
#include "tests/ads/ads_fixture.h"

namespace {

using ads_testing::AdsTest;
using game::AdEvents;
using game::Firebase_Events;

// One call must produce both outputs: the log line with its "ADV -> " prefix and the bare name in
// the events file.
TEST_F(AdsTest, AValueWithANameLogsTheLineAndTheEvent) {
  Firebase_Events::LogSender(AdEvents::LoadInterstitial_High_Ecpm);
  EXPECT_TRUE(log.Contains("ADV -> Admob_iAd_LoadRequest_H_Ecpm"));
  EXPECT_EQ(Events(), std::vector<std::string>{"Admob_iAd_LoadRequest_H_Ecpm"});
}

TEST_F(AdsTest, ValuesWithoutANameAndValuesOutsideTheTableDoNothing) {
  // The first twelve are the values inside the table that have no name; -1, 43 and 1000 lie just
  // below, just above and far beyond its range of 0 to 42.
  for (int value : {8, 10, 11, 12, 13, 14, 15, 16, 18, 19, 21, 22, -1, 43, 1000})
    Firebase_Events::LogSender(static_cast<AdEvents>(value));
  EXPECT_TRUE(log.lines().empty());
  // Not even an empty file may be created by a silent value.
  EXPECT_FALSE(std::filesystem::exists(services::analytics::EventsFile()));
}

// The analytics vocabulary as the game's event table was agreed, written
// out here rather than read from the code: a misspelt name fails. nullptr:
// the value is accepted and nothing is logged.
constexpr const char* kAgreedNames[43] = {
    "AdmobInitializing",
    "AdmobInitialized",
    "Admob_iAd_LoadRequest_H_Ecpm",
    "Admob_iAd_ShowCall_H_Ecpm",
    "Admob_iAd_WillDisplay_H_Ecpm",
    "Admob_iAd_Displayed_H_Ecpm",
    "Admob_iAd_NoInventery_H_Ecpm",
    "Admob_iAd_Closed_H_Ecpm",
    nullptr,  // 8, interstitial loaded
    "Admob_rAd_LoadRequest_H_Ecpm",
    nullptr,  // 10 to 16: the rewarded video's other steps
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    "Admob_riAd_LoadRequest_H_Ecpm",
    nullptr,  // 18, rewarded interstitial show request
    nullptr,  // 19, rewarded interstitial load failed
    "Admob_riAd_Displayed_H_Ecpm",
    nullptr,  // 21, rewarded interstitial closed
    nullptr,  // 22, reward earned
    "Admob_AB_LoadRequest_M_Ecpm",
    "Admob_AB_LoadRequest_L_Ecpm",
    "Admob_AB_ShowCall_M_Ecpm",
    "Admob_AB_ShowCall_L_Ecpm",
    "Admob_AB_Loaded_M_Ecpm",
    "Admob_AB_Loaded_L_Ecpm",
    "Admob_AB_Displayed_M_Ecpm",
    "Admob_AB_Displayed_L_Ecpm",
    "Admob_AB_NoInventory_M_Ecpm",
    "Admob_AB_NoInventory_L_Ecpm",
    "Admob_MB_LoadRequest_M_Ecpm",
    "Admob_MB_LoadRequest_L_Ecpm",
    "Admob_MB_ShowCall_M_Ecpm",
    "Admob_MB_ShowCall_L_Ecpm",
    "Admob_MB_Loaded_M_Ecpm",
    "Admob_MB_Loaded_L_Ecpm",
    "Admob_MB_Displayed_M_Ecpm",
    "Admob_MB_Displayed_L_Ecpm",
    "Admob_MB_NoInventory_M_Ecpm",
    "Admob_MB_NoInventory_L_Ecpm",
};

TEST_F(AdsTest, EachValueSendsItsAgreedNameOneWholeLineEach) {
  std::vector<std::string> expected;
  for (int value = 0; value < 43; ++value) {
    Firebase_Events::LogSender(static_cast<AdEvents>(value));
    if (kAgreedNames[value]) expected.push_back(kAgreedNames[value]);
  }
  EXPECT_EQ(Events(), expected);
  std::ifstream in(services::analytics::EventsFile());
  std::regex utcMilliseconds(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z)");
  for (std::string line; std::getline(in, line);) {
    auto j = nlohmann::ordered_json::parse(line);
    ASSERT_EQ(j.size(), 2u);
    EXPECT_EQ(j.begin().key(), "time");
    EXPECT_TRUE(std::regex_match(j["time"].get<std::string>(), utcMilliseconds)) << line;
  }
}

class DependencyTest : public AdsTest {
 protected:
  // Starts the check, waits for the worker's answer, then steps a frame so
  // that the main thread takes it.
  Firebase_Events& Check() {
    auto& events = eng().sceneRoot()->AddChild("Analytics").AddComponent<Firebase_Events>();
    Frames(1);
    services::analytics::WaitForDependencyChecks();
    Frames(1);
    return events;
  }
};

TEST_F(DependencyTest, AnAvailableCheckStoresTheAppOnTheMainThread) {
  eng().LoadSceneNow("Other");
  Firebase_Events& events = Check();
  EXPECT_EQ(events.app, services::analytics::DefaultInstance());
}

TEST_F(DependencyTest, AFailedCheckIsOnlyLoggedAndEventsStillGo) {
  // Must be set before Check adds the component, whose start launches the dependency check.
  services::Settings().analytics.dependenciesAvailable = false;
  eng().LoadSceneNow("Other");
  Firebase_Events& events = Check();
  EXPECT_EQ(events.app, nullptr);
  EXPECT_TRUE(log.Contains("Could not resolve all Firebase dependencies: UnavailableMissing"));
  // Sending is static and needs no resolved app, so the event still reaches the file after the
  // failed check.
  Firebase_Events::LogSender(AdEvents::Initializing);
  EXPECT_EQ(Events(), std::vector<std::string>{"AdmobInitializing"});
}

TEST_F(DependencyTest, AnAnswerForAComponentThatIsGoneIsDropped) {
  services::Settings().analytics.dependenciesAvailable = false;  // an answer that would be logged
  eng().LoadSceneNow("Other");
  // The check starts as the component's first frame starts it, and the
  // component is gone before any frame could take the answer.
  eng().sceneRoot()->AddChild("Analytics").AddComponent<Firebase_Events>().Start();
  eng().LoadSceneNow("Other");
  services::analytics::WaitForDependencyChecks();
  Frames(10);
  EXPECT_FALSE(log.Contains("Could not resolve"));
}

}  // namespace
