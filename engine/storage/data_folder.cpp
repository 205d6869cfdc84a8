#include "engine/storage/data_folder.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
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
// layer's calls; what went wrong, or an empty text.
std::string CreateFolders(const std::filesystem::path& folder) {
  std::filesystem::path partial;
  for (const auto& part : folder) {
    partial /= part;
    struct stat info {};
    if (Files().Lstat(partial.c_str(), &info) == 0) continue;
    if (Files().MakeFolder(partial.c_str(), 0755) != 0 && errno != EEXIST)
      return "cannot create " + partial.string() + ": " + std::strerror(errno);
  }
  return {};
}

std::filesystem::path Ensured(std::filesystem::path folder) {
  if (std::string problem = CreateFolders(folder); !problem.empty())
    Log("The data folder: " + problem);
  return folder;
}

// The XDG_PICTURES_DIR entry of the user's user-dirs.dirs: a quoted path that
// is absolute or starts with $HOME/. Empty when there is none.
std::filesystem::path PicturesFolderFromUserDirs(const char* home) {
  std::filesystem::path config;
  if (const char* xdg = NonEmptyEnv("XDG_CONFIG_HOME");
      xdg && std::filesystem::path(xdg).is_absolute())
    config = xdg;
  else if (home)
    config = std::filesystem::path(home) / ".config";
  else
    return {};
  std::ifstream in(config / "user-dirs.dirs");
  const std::string key = "XDG_PICTURES_DIR=\"";
  for (std::string line; std::getline(in, line);) {
    if (line.compare(0, key.size(), key) != 0) continue;
    size_t end = line.find('"', key.size());
    if (end == std::string::npos) return {};
    std::string value = line.substr(key.size(), end - key.size());
    if (value.compare(0, 6, "$HOME/") == 0) {
      if (!home || value.size() == 6) return {};  // "$HOME/" alone means no such folder
      return std::filesystem::path(home) / value.substr(6);
    }
    if (std::filesystem::path(value).is_absolute()) return value;
    return {};
  }
  return {};
}

}  // namespace

std::filesystem::path DataFolder() {
  return Ensured(ChooseDataFolder());
}

std::optional<std::string> DataFolderProblem() {
  std::filesystem::path folder = ChooseDataFolder();
  if (std::string problem = CreateFolders(folder); !problem.empty()) return problem;
  struct stat info {};
  if (Files().Lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
    return folder.string() + " is not a folder";
  // A file made, written, synced and removed, as every save will.
  std::filesystem::path probe = folder / ".dressup-write-check";
  int fd = Files().Open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return "cannot write in " + folder.string() + ": " + std::strerror(errno);
  const char byte = '\n';
  bool written = Files().Write(fd, &byte, 1) == 1 && Files().Fsync(fd) == 0;
  int error = errno;
  Files().Close(fd);
  Files().Unlink(probe.c_str());
  if (!written) return "cannot write in " + folder.string() + ": " + std::strerror(error);
  return std::nullopt;
}

std::filesystem::path PicturesFolder() {
  if (const char* dir = NonEmptyEnv("DRESSUP_PICTURES_DIR")) return dir;
  if (const char* xdg = NonEmptyEnv("XDG_PICTURES_DIR");
      xdg && std::filesystem::path(xdg).is_absolute())
    return xdg;
  const char* home = NonEmptyEnv("HOME");
  std::filesystem::path fromUserDirs = PicturesFolderFromUserDirs(home);
  if (!fromUserDirs.empty()) return fromUserDirs;
  if (home) return std::filesystem::path(home) / "Pictures";
  return DataFolder() / "Pictures";
}

}  // namespace engine::storage
