/*
 * Runs the real scenes on UiTest's headless engine and lets a test drive and read them. Time has
 * two tracks, the engine's steps and a fed wall clock; of the helpers here only Pass moves both
 * together.
 */
#include "tests/support/menu_fixture.h"

#include <fstream>
#include <sstream>

#include "engine/storage/store_writer.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/state/pref_keys.h"
#include "game/state/utc_clock.h"
#include "scenes/scenes.h"
#include "services/ads_network.h"
#include "services/settings.h"
#include "tests/support/consent_answered.h"

void MainMenuTest::SetUp() {
  UiTest::SetUp();
  engine::storage::Preferences::ResetSharedForTests();
  game::UtcClock::FeedForTests(kStart);
  scenes::RegisterAll(eng());
}

// The engine and interface go first, while the fed clock and shared preferences still stand.
void MainMenuTest::TearDown() {
  UiTest::TearDown();
  game::UtcClock::StopFeedingForTests();
  engine::storage::Preferences::ResetSharedForTests();
}

void MainMenuTest::OpenMainMenu() {
  eng().LoadSceneNow("MainMenu");
  Frames(1);
}

void MainMenuTest::OpenMainMenuWithAdverts() {
  services::ads::MobileAds::SetRaiseAdEventsOnMainThread(true);
  // Consent is answered before the splash scene loads; the two seconds then cover the facade's
  // start, a second in.
  testing_support::AnswerConsentAllowingAdverts();
  eng().LoadSceneNow("Splash");
  Advance(2);
  OpenMainMenu();
}

void MainMenuTest::Coarse(float seconds) {
  // Rounds to the nearest tenth: 0.26 s gives 2.6 + 0.5, cut to 3 steps.
  for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5f); ++i) eng().Step(0.1f);
}

bool MainMenuTest::CloseAdvert() {
  auto found = eng().FindAll("AdvertCloseButton");
  if (found.empty()) return false;
  found.front()->GetComponent<engine::ui::Button>()->Click();
  Frames(2);
  return true;
}

void MainMenuTest::ProfileDone() {
  prefs().SetInt(game::PrefKeys::IsInfoPanelSet, 1);
}

void MainMenuTest::Pass(double seconds) {
  // Whole frames; the wall clock moves with each one.
  const int frames = static_cast<int>(seconds / kFrame + 0.5);
  for (int i = 0; i < frames; ++i) {
    game::UtcClock::AdvanceForTests(kFrame);
    Frames(1);
  }
}

nlohmann::json MainMenuTest::SaveFile() const {
  // Queued saves must reach the disk first, or the file read could be old or missing.
  engine::storage::WaitForStoreWrites();
  std::ifstream in(dataDir() / "SavedGame.json");
  std::stringstream ss;
  ss << in.rdbuf();
  return nlohmann::json::parse(ss.str());
}

bool MainMenuTest::Shown(const std::string& nameOrPath) {
  auto all = eng().FindAll(nameOrPath, true);
  // Only the first match counts, even when a later one is on screen.
  return !all.empty() && all[0]->activeInHierarchy();
}

std::string MainMenuTest::TextOf(const std::string& nameOrPath) {
  auto all = eng().FindAll(nameOrPath, true);
  // A marker text instead of a crash, so the failed comparison names the object.
  if (all.empty()) return "<no " + nameOrPath + ">";
  auto* t = all[0]->GetComponent<engine::ui::Text>();
  return t ? t->text : "<no text on " + nameOrPath + ">";
}
