#pragma once

#include "Common/Model/PermissionRecord.h"
#include "Platform/Async/Task.h"

/// What the family access screen and the user management pages share.
namespace Velmora::QEV::Util::AccessUtils {

/// What an adult may do, by kid id.
using KidPermissions = OrderedMap<std::vector<Common::Model::AppPermission>>;

struct KidLine {
    QString name;
    std::vector<Common::Model::AppPermission> permissions;
};

/// The record's kids that the account holds, in the record's order.
QList<KidLine> KidLinesOf(const Common::Model::PermissionRecord& record);
/// Tagged text.
QString AccessText(const std::vector<Common::Model::AppPermission>& permissions);

/// False, with an error dialog, when the address is not valid or no kid is chosen.
bool CheckGrant(const QString& email, const KidPermissions& permissions);

// These two finish, and report a failure in an error dialog, whatever becomes of the page that asked.

/// The grantee's user id, which may be empty; nothing when the grant failed.
Task<std::optional<QString>> Grant(QString email, KidPermissions permissions);
Task<bool> Revoke(Common::Model::PermissionRecord record);

} // namespace Velmora::QEV::Util::AccessUtils
