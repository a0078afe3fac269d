#pragma once

#include "Common/Model/AppPermission.h"

/// What the signed-in parent may do. An owner may do everything.
namespace Velmora::QEV::Util::AppPermissionUtils {

/// For the current kid.
bool UserHasPermissionForActive(Common::Model::AppPermission permission);
bool UserHasInvitePermissionForKid(const QString& kidId);

} // namespace Velmora::QEV::Util::AppPermissionUtils
