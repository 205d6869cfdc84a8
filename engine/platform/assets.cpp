/*
 * Finds the asset folder and resolves asset names against it. The environment variable is read on
 * every call and wins when not empty, while the installed folder is looked up once and remembered.
 */
#include "engine/platform/assets.h"

#include <SDL.h>

#include <cstdlib>
#include <system_error>

namespace engine::platform {
namespace {
// An installed game keeps its assets in <prefix>/share/dressup/assets beside
// <prefix>/bin/dressup, so the whole install can move.
std::filesystem::path InstalledAssetsDir() {
  char* base = SDL_GetBasePath();
  if (!base) return {};
  std::filesystem::path dir = std::filesystem::path(base) / ".." / "share" / "dressup" / "assets";
  SDL_free(base);
  // With an error code, a folder that cannot be examined counts as absent instead of throwing.
  std::error_code ec;
  return std::filesystem::is_directory(dir, ec) ? dir.lexically_normal() : std::filesystem::path();
}
}  // namespace

std::filesystem::path AssetsDir() {
  if (const char* env = std::getenv("DRESSUP_ASSETS_DIR"); env && *env) return env;
  static const std::filesystem::path installed = InstalledAssetsDir();
  if (!installed.empty()) return installed;
  return DRESSUP_ASSETS_DIR;
}

std::filesystem::path AssetPath(std::string_view relative) {
  std::filesystem::path p(relative);
  return p.is_absolute() ? p : AssetsDir() / p;
}

}  // namespace engine::platform
