#pragma once
#include <functional>
#include <string>

namespace services {

// The runtime permission service. On the desktop every permission is
// granted, unless the setting DRESSUP_REFUSE_PERMISSIONS (in the environment)
// names it, or is "all": then it stays refused however often it is asked for,
// as when a player has said no for good.
class RuntimePermissions {
 public:
  static constexpr const char* kWriteStorage = "android.permission.WRITE_EXTERNAL_STORAGE";

  static bool HasPermission(const std::string& permission);
  // Asks for the permission; the answer (granted or not) comes at once.
  static void RequestPermission(const std::string& permission,
                                const std::function<void(bool granted)>& answer = {});
};

}  // namespace services
