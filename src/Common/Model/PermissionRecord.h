#pragma once

#include "Common/Model/AppPermission.h"
#include "Platform/Data/OrderedMap.h"

#include <vector>

namespace Velmora::Common::Model {

/// Another user's access to the account's kids.
struct PermissionRecord {
    QString UserId;
    QString UserEmail;
    /// By kid id.
    OrderedMap<std::vector<AppPermission>> Permissions;
};

} // namespace Velmora::Common::Model
