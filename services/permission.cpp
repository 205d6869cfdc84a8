/*
 * Grants every permission except those refused by a comma-separated environment setting. The
 * setting is read afresh at each check and nothing is remembered, so asking cannot change the
 * result.
 */
#include "services/permission.h"

#include <cstdlib>
#include <sstream>

#include "engine/core/log.h"

namespace services {
namespace {
bool Refused(const std::string& permission) {
  const char* setting = std::getenv("DRESSUP_REFUSE_PERMISSIONS");
  if (!setting) return false;
  std::istringstream names(setting);
  // Names are compared exactly, so a space after a comma becomes part of the name.
  for (std::string name; std::getline(names, name, ',');)
    if (name == "all" || name == permission) return true;
  return false;
}
}  // namespace

bool RuntimePermissions::HasPermission(const std::string& permission) {
  return !Refused(permission);
}

void RuntimePermissions::RequestPermission(const std::string& permission,
                                           const std::function<void(bool)>& answer) {
  bool granted = HasPermission(permission);
  if (!granted) engine::Log("Permission refused: " + permission);
  if (answer) answer(granted);
}

}  // namespace services
