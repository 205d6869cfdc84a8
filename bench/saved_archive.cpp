/*
 * Fills a SaveData with values derived only from loop indices, so equal counts give equal data,
 * and delays each sync before passing it on.
 */
#include "bench/saved_archive.h"

#include <chrono>
#include <fstream>
#include <thread>

#include "game/state/save_data.h"
#include "game/state/tarvin_save_load.h"

namespace bench {

void WriteSavedArchive(const std::filesystem::path& folder, int characters) {
  game::SaveData data;
  for (int cat = 0; cat < game::kCategoryCount; ++cat)
    for (int i = 0; i < 8; ++i) data.DressUpElements.List(cat)->push_back(i > 2);
  for (int i = 0; i < characters; ++i) {
    auto c = std::make_shared<game::CharacterElements>();
    // Indices and worn flags shift with both outfit and category: outfit 1, category 2 gets index
    // 3 and is worn, as 3 % 3 is 0.
    for (int cat = 0; cat < game::kCategoryCount; ++cat) {
      *c->Index(cat) = (i + cat) % 7;
      *c->Worn(cat) = (i + cat) % 3 == 0;
    }
    c->bgColorTrue = i % 2 == 0;
    c->bgcolor = {0.25f + static_cast<float>(i % 5) / 10, 0.5f, 0.75f, 1};
    c->archiveName = "Outfit " + std::to_string(i);
    data.Characters.push_back(std::move(c));
  }
  // As the game records it once a look is stored: the archive draws them.
  data.isCharacterAvailable = characters > 0;
  std::filesystem::create_directories(folder);
  // The temporary stream closes at the end of this statement, before the function returns.
  std::ofstream(folder / game::Tarvin_SaveLoad::kFileName, std::ios::binary | std::ios::trunc)
      << game::SignedSaveText(data);
}

int SlowSyncFiles::Fsync(int fd) {
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds_));
  return FileCalls::Fsync(fd);
}

}  // namespace bench
