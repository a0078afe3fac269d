#pragma once

#include "Common/Model/PermissionRecord.h"
#include "Platform/Async/Task.h"
#include "QEV/Model/GraphQL/Kid.h"

/// The rules and requests that the family access screen and the user management pages share.
namespace Velmora::QEV::Util::FamilyAccessUtils {

using Permissions = std::vector<Common::Model::AppPermission>;
/// By kid id.
using PermissionsMap = OrderedMap<Permissions>;

struct GrantOutcome {
    bool granted = false;
    /// The backend said why not.
    bool hasError = false;
    QString granteeUserId;
};

/// Null for a kid that the account does not hold.
std::shared_ptr<Model::Kid> FindKid(const QString& kidId);
/// Tagged text.
QString AccessText(const Permissions& permissions);

/// Gives what `held` lacked.
PermissionsMap Merge(PermissionsMap& held, const PermissionsMap& granted);
/// Undoes a `Merge`.
void Subtract(PermissionsMap& held, const PermissionsMap& added);

/// False, after telling the parent, when no more kids fit into one grant.
bool ChooseKid(PermissionsMap& chosen, const QString& kidId, bool isOn);
/// False, after telling the parent, when the grant cannot be sent.
bool CheckGrant(const QString& email, const PermissionsMap& chosen);

// Both show their failure, whatever has become of the page that asked.
Task<GrantOutcome> Grant(QString email, PermissionsMap chosen);
Task<bool> Revoke(Common::Model::PermissionRecord record);

} // namespace Velmora::QEV::Util::FamilyAccessUtils
