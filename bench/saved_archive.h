#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "engine/storage/file_calls.h"

namespace bench {

// Writes a "SavedGame.json" with `characters` saved outfits and realistic
// lock lists into `folder`, laid out and digested as the game saves it.
void WriteSavedArchive(const std::filesystem::path& folder, int characters);

// A disk on which every fsync takes `milliseconds` (a phone's flash in a slow
// spell), installed through the storage seam while it lives.
class SlowSyncFiles : public engine::storage::FileCalls {
 public:
  explicit SlowSyncFiles(int milliseconds) : milliseconds_(milliseconds) {}
  int Fsync(int fd) override;

 private:
  int milliseconds_;
};

}  // namespace bench
