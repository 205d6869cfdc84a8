#include "game/media/permissions.h"

#include "services/permission.h"

namespace game {

void Permissions::OnEnable() {
  using services::RuntimePermissions;
  RuntimePermissions::HasPermission(
      RuntimePermissions::kWriteStorage);  // asked, as the bridge does; not used
  RuntimePermissions::RequestPermission(RuntimePermissions::kWriteStorage);
}

}  // namespace game
