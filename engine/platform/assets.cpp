#include "engine/platform/assets.h"

#include <cstdlib>

namespace engine::platform {

std::filesystem::path AssetsDir() {
  if (const char* env = std::getenv("DRESSUP_ASSETS_DIR"); env && *env) return env;
#ifdef DRESSUP_ASSETS_DIR
  return DRESSUP_ASSETS_DIR;
#else
  return "assets";
#endif
}

std::filesystem::path AssetPath(std::string_view relative) {
  std::filesystem::path p(relative);
  return p.is_absolute() ? p : AssetsDir() / p;
}

}  // namespace engine::platform
