#include "engine/platform/locale.h"

#include <cstdlib>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine::platform {

std::string SystemLocale() {
#ifdef __EMSCRIPTEN__
  // Asked of the page once: every text the game shows asks for it.
  static const std::string language = [] {
    const char* answer = emscripten_run_script_string(
        "(typeof navigator !== 'undefined' && navigator.language) || ''");
    return std::string(answer ? answer : "");
  }();
  return language;
#else
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* value = std::getenv(name); value && *value) return value;
  return "";
#endif
}

}  // namespace engine::platform
