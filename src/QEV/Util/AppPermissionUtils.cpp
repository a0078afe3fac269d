/*
 * Answers permission questions from the DataManager's table of rights by kid id. With no manager,
 * no selected kid or no entry for the kid, the answer is no.
 */
#include "QEV/Util/AppPermissionUtils.h"

#include "QEV/Manager/DataManager.h"

namespace Velmora::QEV::Util::AppPermissionUtils {

using Common::Model::AppPermission;
using Manager::DataManager;

namespace {

bool HasPermission(const QString& kidId, AppPermission permission)
{
    const DataManager* session = DataManager::Instance();
    // The entry must be known to exist before `at` reads it below.
    if (!session || !session->Permissions().contains(kidId))
        return false;
    const auto& held = session->Permissions().at(kidId);
    // Owner is enough by itself, so an owner's entry need not list the other permissions.
    return held.contains(AppPermission::Owner) || held.contains(permission);
}

} // namespace

bool UserHasPermissionForActive(AppPermission permission)
{
    const auto kid = DataManager::SelectedKid();
    return kid && HasPermission(kid->Id, permission);
}

bool UserHasInvitePermissionForKid(const QString& kidId)
{
    return HasPermission(kidId, AppPermission::Invite);
}

} // namespace Velmora::QEV::Util::AppPermissionUtils
