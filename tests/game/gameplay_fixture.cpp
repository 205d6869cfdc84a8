/*
 * Brings the game to the gameplay screen in a chosen mode and gives tests its items, buttons and
 * save file. The mode travels through the save: a small scene with only the manager and save
 * components loads the progress, sets the mode and saves it before GamePlay opens.
 */
#include "tests/game/gameplay_fixture.h"

#include <fstream>
#include <sstream>

#include "engine/storage/store_writer.h"
#include "engine/ui/scroll_view.h"
#include "scenes/parts/scene_parts.h"
#include "scenes/scenes.h"

void GamePlayTest::SetUp() {
  UiTest::SetUp();
  scenes::RegisterAll(eng());
  eng().RegisterScene("GameManagerOnly", 90, [](engine::GameObject& root) {
    root.AddChild("GameManager").AddComponent<game::GameManager>();
    scenes::AddSaveComponents(root);
  });
}

void GamePlayTest::OpenGamePlay(int mode) {
  eng().LoadSceneNow("GameManagerOnly");
  game::Tarvin_SaveLoad::Instance->LoadProgress();
  game::SaveData::Instance->playingMode = mode;
  game::Tarvin_SaveLoad::Instance->SaveProgress(false);
  eng().LoadSceneNow("GamePlay");
  Frames(1);
}

nlohmann::json GamePlayTest::SaveFile() const {
  // Writes may still be pending, and reading early could give the old file.
  engine::storage::WaitForStoreWrites();
  std::ifstream in(dataDir() / "SavedGame.json");
  std::stringstream ss;
  ss << in.rdbuf();
  return nlohmann::json::parse(ss.str());
}

game::ItemInfo& GamePlayTest::Item(int category, int index) {
  return *(*dress().ItemList(category))[index];
}

void GamePlayTest::TapItem(int category, int index) {
  std::string name =
      "Item_" + std::string(game::kCategoryNames[category]) + "_" + std::to_string(index);
  auto& content = *eng().FindAll(name).at(0)->parent();
  // Bring the button into the scroller's view first, as a player would scroll.
  auto* view = content.parent()->GetComponent<engine::ui::ScrollView>();
  // The button's place in the view: at 300 with the content at -100, x is 200, and scrolling by
  // -200 brings it to 0.
  float x = eng().FindAll(name).at(0)->localPosition.x + content.localPosition.x;
  if (view) view->ScrollBy({-x, 0});
  ASSERT_TRUE(Tap(name));
}

bool GamePlayTest::Shown(const std::string& nameOrPath) {
  // A name that matches nothing counts as not shown.
  auto all = eng().FindAll(nameOrPath, true);
  return !all.empty() && all[0]->activeInHierarchy();
}
