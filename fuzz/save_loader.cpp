// The save loader, entered as the game enters it: the input is the data
// folder's "SavedGame.json", a screen's save components load it, then save.
// Whatever the input, nothing may crash, and what the game wrote must read
// back as itself (a second load and save give the same file).
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/engine.h"
#include "engine/storage/store_writer.h"
#include "fuzz/fuzz_support.h"
#include "game/state/save_data.h"
#include "game/state/tarvin_save_load.h"

namespace {

engine::Engine& Game() {
  static const std::unique_ptr<engine::Engine> eng = [] {
    fuzz::ScratchFolder();  // the data folder must be set before a save component starts
    auto made = std::make_unique<engine::Engine>();
    made->RegisterScene("Saves", 0, [](engine::GameObject& root) {
      engine::GameObject& state = root.AddChild("State");
      state.AddComponent<game::SaveData>();
      state.AddComponent<game::Tarvin_SaveLoad>();
    });
    return made;
  }();
  return *eng;
}

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A fresh screen (its SaveData at the initial values) loads the file and saves.
void LoadAndSave(engine::Engine& eng) {
  if (!eng.LoadSceneNow(0)) fuzz::Fail("the save scene cannot be built");
  game::ReloadGame();
  game::SaveGame();
  engine::storage::WaitForStoreWrites();  // the save is on disk, as when the game quits
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::Engine& eng = Game();
  fuzz::ClearScratchFolder();
  const std::filesystem::path save = fuzz::ScratchFolder() / game::Tarvin_SaveLoad::kFileName;
  fuzz::WriteInput(save, std::string_view(reinterpret_cast<const char*>(data), size));
  LoadAndSave(eng);
  std::optional<std::string> first = ReadFile(save);
  if (!first) return 0;  // the game kept off a file it could not move aside
  LoadAndSave(eng);
  if (ReadFile(save) != first) fuzz::Fail("a file the game saved did not load back as itself");
  return 0;
}
