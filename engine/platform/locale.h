#pragma once
#include <string>

namespace engine::platform {

// The user's language as the system states it, unparsed: in the browser the
// page's navigator.language ("es-ES", read once); elsewhere the first of $LC_ALL,
// $LC_MESSAGES and $LANG that is set and not empty ("es_ES.UTF-8"), as the C
// library ranks them for messages. Empty when nothing says.
std::string SystemLocale();

}  // namespace engine::platform
