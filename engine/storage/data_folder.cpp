#include "engine/storage/data_folder.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/core/log.h"
#include "engine/storage/file_calls.h"

namespace engine::storage {
namespace {

const char* NonEmptyEnv(const char* name) {
  const char* value = std::getenv(name);
  return value && *value ? value : nullptr;
}

std::filesystem::path ChooseDataFolder() {
  if (const char* dir = NonEmptyEnv("DRESSUP_DATA_DIR")) return dir;
  // The XDG rules say a relative value is invalid and must be ignored.
  if (const char* xdg = NonEmptyEnv("XDG_DATA_HOME");
      xdg && std::filesystem::path(xdg).is_absolute())
    return std::filesystem::path(xdg) / "dressup";
  if (const char* home = NonEmptyEnv("HOME"))
    return std::filesystem::path(home) / ".local/share/dressup";
  // No home at all (a stripped-down service environment): stay beside the
  // working folder rather than fail.
  return "dressup-data";
}

// Creates the missing folders of the path one by one, through the storage
// layer's calls.
std::filesystem::path Ensured(std::filesystem::path folder) {
  std::filesystem::path partial;
  for (const auto& part : folder) {
    partial /= part;
    struct stat info {};
    if (Files().Lstat(partial.c_str(), &info) == 0) continue;
    if (Files().MakeFolder(partial.c_str(), 0755) != 0 && errno != EEXIST) {
      Log("Could not create the folder " + partial.string() + ": " + std::strerror(errno));
      break;
    }
  }
  return folder;
}

}  // namespace

std::filesystem::path DataFolder() {
  return Ensured(ChooseDataFolder());
}

std::filesystem::path PicturesFolder() {
  return Ensured(DataFolder() / "Pictures");
}

}  // namespace engine::storage
