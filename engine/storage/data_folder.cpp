#include "engine/storage/data_folder.h"

#include <cstdlib>
#include <string>
#include <system_error>

#include "engine/core/log.h"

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

std::filesystem::path Ensured(std::filesystem::path folder) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) Log("Could not create the folder " + folder.string() + ": " + ec.message());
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
