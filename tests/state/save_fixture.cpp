/*
 * Builds a scene with a manager, the save data and its loader, loads it as scene 0, and lets a
 * test load it again or touch the save file directly.
 */
#include "tests/state/save_fixture.h"

#include <fstream>
#include <sstream>

#include "engine/storage/store_writer.h"

void SaveTest::SetUp() {
  EngineTest::SetUp();
  eng().RegisterScene("Saves", 0, [](engine::GameObject& root) {
    root.AddChild("GameManager").AddComponent<game::GameManager>();
    engine::GameObject& state = root.AddChild("State");
    state.AddComponent<game::SaveData>();
    state.AddComponent<game::Tarvin_SaveLoad>();
  });
  ASSERT_TRUE(eng().LoadSceneNow(0));
}

void SaveTest::Reload() {
  ASSERT_TRUE(eng().LoadSceneNow(0));
}

nlohmann::ordered_json SaveTest::ReadSaveJson() const {
  // Saves are written in the background, so the file may hold older text until the pending writes
  // are done.
  engine::storage::WaitForStoreWrites();
  std::ifstream in(saveFile());
  std::stringstream ss;
  ss << in.rdbuf();
  return nlohmann::ordered_json::parse(ss.str());
}

void SaveTest::WriteSaveText(const std::string& text) const {
  std::ofstream(saveFile()) << text;
}
