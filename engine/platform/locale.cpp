#include "engine/platform/locale.h"

#include <cstdlib>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine::platform {

std::string SystemLocale() {
#ifdef __EMSCRIPTEN__
  // The string is the page's; emscripten keeps it until the next call.
  const char* language = emscripten_run_script_string(
      "(typeof navigator !== 'undefined' && navigator.language) || ''");
  return language ? language : "";
#else
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* value = std::getenv(name); value && *value) return value;
  return "";
#endif
}

}  // namespace engine::platform
