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

TEST_F(AdsTest, AValueWithANameLogsTheLineAndTheEvent) {
  Firebase_Events::LogSender(AdEvents::LoadInterstitial_High_Ecpm);
  EXPECT_TRUE(log.Contains("ADV -> Admob_iAd_LoadRequest_H_Ecpm"));
  EXPECT_EQ(Events(), std::vector<std::string>{"Admob_iAd_LoadRequest_H_Ecpm"});
}

TEST_F(AdsTest, ValuesWithoutANameAndValuesOutsideTheTableDoNothing) {
  for (int value : {8, 10, 11, 12, 13, 14, 15, 16, 18, 19, 21, 22, -1, 43, 1000})
    Firebase_Events::LogSender(static_cast<AdEvents>(value));
  EXPECT_TRUE(log.lines().empty());
  EXPECT_FALSE(std::filesystem::exists(services::analytics::EventsFile()));
}

TEST_F(AdsTest, TheEventsFileHoldsExactlyTheEventsSentOneWholeLineEach) {
  std::vector<std::string> sent;
  for (int value = 0; value < 43; ++value)
    if (const char* name = game::EventNameOf(static_cast<AdEvents>(value))) {
      Firebase_Events::LogSender(static_cast<AdEvents>(value));
      sent.push_back(name);
    }
  EXPECT_EQ(sent.size(), 31u);  // 43 values, 12 of them silent
  EXPECT_EQ(Events(), sent);
  std::ifstream in(services::analytics::EventsFile());
  std::regex utcMilliseconds(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z)");
  for (std::string line; std::getline(in, line);) {
    auto j = nlohmann::ordered_json::parse(line);
    ASSERT_EQ(j.size(), 2u);
    EXPECT_EQ(j.begin().key(), "time");
    EXPECT_TRUE(std::regex_match(j["time"].get<std::string>(), utcMilliseconds)) << line;
  }
  EXPECT_EQ(std::string(game::EventNameOf(AdEvents::Interstitial_NoInventory_High_Ecpm)),
            "Admob_iAd_NoInventery_H_Ecpm");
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
  services::Settings().analytics.dependenciesAvailable = false;
  eng().LoadSceneNow("Other");
  Firebase_Events& events = Check();
  EXPECT_EQ(events.app, nullptr);
  EXPECT_TRUE(log.Contains("Could not resolve all Firebase dependencies: UnavailableMissing"));
  Firebase_Events::LogSender(AdEvents::Initializing);
  EXPECT_EQ(Events(), std::vector<std::string>{"AdmobInitializing"});
}

TEST_F(DependencyTest, AnAnswerForAComponentThatIsGoneIsDropped) {
  services::Settings().analytics.dependenciesAvailable = false;  // an answer that would be logged
  eng().LoadSceneNow("Other");
  eng().sceneRoot()->AddChild("Analytics").AddComponent<Firebase_Events>();
  Frames(1);  // started: the check is running
  eng().LoadSceneNow("Other");
  services::analytics::WaitForDependencyChecks();
  Frames(10);
  EXPECT_FALSE(log.Contains("Could not resolve"));
}

}  // namespace
