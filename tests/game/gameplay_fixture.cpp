/*
 * Drives the gameplay screen for tests the way a player would: scenes are registered once per
 * test, a playing mode is written through the save components, and only then is GamePlay loaded.
 * The helpers work on the running engine by object name and advance it by frames or seconds, so
 * each depends on the screen its predecessor left. Their ASSERT checks return from the helper
 * alone; the calling test carries on unless it checks for a fatal failure.
 */
#include "tests/game/gameplay_fixture.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/storage/store_writer.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_system.h"
#include "scenes/parts/scene_parts.h"
#include "scenes/scenes.h"
#include "services/ads_network.h"
#include "tests/support/consent_answered.h"

void GamePlayTest::SetUp() {
  UiTest::SetUp();
  scenes::RegisterAll(eng());
  eng().RegisterScene("GameManagerOnly", 90, [](engine::GameObject& root) {
    root.AddChild("GameManager").AddComponent<game::GameManager>();
    scenes::AddSaveComponents(root);
  });
}

// The small scene comes first because the singletons used here must exist before GamePlay loads.
// The mode is set after LoadProgress, so loading cannot replace it.
void GamePlayTest::OpenGamePlay(int mode) {
  eng().LoadSceneNow("GameManagerOnly");
  game::Tarvin_SaveLoad::Instance->LoadProgress();
  game::SaveData::Instance->playingMode = mode;
  game::Tarvin_SaveLoad::Instance->SaveProgress(false);
  eng().LoadSceneNow("GamePlay");
  Frames(1);
}

void GamePlayTest::OpenGamePlayWithAdverts(int mode) {
  services::ads::MobileAds::SetRaiseAdEventsOnMainThread(true);
  testing_support::AnswerConsentAllowingAdverts();
  eng().LoadSceneNow("Splash");
  Advance(2);
  OpenGamePlay(mode);
}

void GamePlayTest::WatchAdvert() {
  Advance(5.2f);  // the close button comes after five seconds
  auto found = eng().FindAll("AdvertCloseButton");
  ASSERT_FALSE(found.empty()) << "no advert on screen";
  ASSERT_TRUE(Tap("AdvertCloseButton"));
  Frames(2);
}

void GamePlayTest::PlayContestToTheReward() {
  ASSERT_TRUE(Tap("DoneButton"));
  ASSERT_TRUE(Tap("SubmitButton"));
  auto switchedOn = [this] {
    auto found = eng().FindAll("LevelCompletePanel/VideoButton");
    auto* button = found.empty() ? nullptr : found[0]->GetComponent<engine::ui::Button>();
    return button && button->enabled();
  };
  // The contest's start may show an interstitial: it is closed once it can be.
  for (int frame = 0; frame < 60 * 30 && !switchedOn(); ++frame) {
    std::string covered;
    auto close = eng().FindAll("AdvertCloseButton");
    // A close button that exists but cannot be tapped yet costs one frame, and the loop tries
    // again, for at most 1800 passes.
    if (!close.empty() && engine::ui::TapPoint(eng(), *close[0], covered))
      ASSERT_TRUE(Tap("AdvertCloseButton"));
    else
      Frames(1);
  }
  ASSERT_TRUE(switchedOn());
}

// Waits for pending writes before reading. A missing or empty file makes parse throw.
nlohmann::json GamePlayTest::SaveFile() const {
  engine::storage::WaitForStoreWrites();
  std::ifstream in(dataDir() / "SavedGame.json");
  std::stringstream ss;
  ss << in.rdbuf();
  return nlohmann::json::parse(ss.str());
}

// Nothing is checked here: the -1 FindItem returns for no match must not be passed in.
game::ItemInfo& GamePlayTest::Item(int category, int index) {
  return *(*dress().ItemList(category))[index];
}

void GamePlayTest::TapItem(int category, int index) {
  std::string name =
      "Item_" + std::string(game::kCategoryNames[category]) + "_" + std::to_string(index);
  auto& content = *eng().FindAll(name).at(0)->parent();
  // Bring the button into the scroller's view first, as a player would scroll.
  auto* view = content.parent()->GetComponent<engine::ui::ScrollView>();
  // A button at 700 in content scrolled to -100 gives x = 600, so the scroll asked for is -600.
  float x = eng().FindAll(name).at(0)->localPosition.x + content.localPosition.x;
  if (view) view->ScrollBy({-x, 0});
  ASSERT_TRUE(Tap(name));
}

bool GamePlayTest::Shown(const std::string& nameOrPath) {
  // Two objects may share a name (the screen's and the shop's
  // GemsNotEnoughPopup): is one of them shown?
  auto all = eng().FindAll(nameOrPath, true);
  return std::any_of(all.begin(), all.end(),
                     [](engine::GameObject* g) { return g->activeInHierarchy(); });
}
