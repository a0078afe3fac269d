/*
 * Backs the granting and revoking of an adult's access to kids. CheckGrant tests the input and
 * shows what is wrong; Grant does not repeat that test, so a page has to call CheckGrant first.
 * Grant and Revoke send their request through the NetworkManager and hand a failure to
 * ReportFailure. KidLinesOf and AccessText prepare a record for display.
 */
#include "QEV/Util/AccessUtils.h"

#include "Common/UI/Dialog/ErrorDialog.h"
#include "Common/Util/ValidationUtils.h"
#include "Platform/Core/Format.h"
#include "Platform/Scene/Text/Labels.h"
#include "QEV/Manager/DataManager.h"
#include "QEV/Manager/NetworkManager.h"

namespace Velmora::QEV::Util::AccessUtils {

using Common::Model::AppPermission;
using Common::UI::Dialog::ErrorDialog;
using Manager::NetworkManager;

namespace {

// The texts are taken by value because this coroutine may outlast the strings of its caller.
Task<> ReportFailure(QString pattern, QString email, std::optional<NetworkManager::CloudFunctionError> error)
{
    // A sign-out has its own explanation.
    if (!NetworkManager::Instance()->CurrentUser())
        co_return;
    // A request that failed without an error of its own, such as a grant answered without Success,
    // gets the general sentence.
    const QString reason = error ? error->ToString() : "The request could not be completed.";
    co_await ErrorDialog::Force(
        Format(pattern, Labels::Isolate(Labels::Escape(email)), Labels::Isolate(Labels::Escape(reason))));
}

} // namespace

QList<KidLine> KidLinesOf(const Common::Model::PermissionRecord& record)
{
    const auto kids = Manager::DataManager::Instance()->AccountKidsOrEmpty();
    QList<KidLine> lines;
    // The loop follows the record and skips kids that the account lacks: a record for A, B and C
    // with an account that holds C and A gives lines for A and C.
    for (const auto& [kidId, permissions] : record.Permissions) {
        if (const auto kid = std::ranges::find(kids, kidId, &Model::Kid::Id); kid != kids.end())
            lines.append({(*kid)->FullName(), permissions});
    }
    return lines;
}

QString AccessText(const std::vector<AppPermission>& permissions)
{
    QStringList names;
    for (const AppPermission permission : permissions)
        names << EnumDisplayName(permission);
    return "<b>Access</b>: " + (names.isEmpty() ? "None" : names.join(", "));
}

bool CheckGrant(const QString& email, const KidPermissions& permissions)
{
    // At most one dialog is shown: with a bad address and no kids, only the address is reported.
    if (!Common::Util::ValidationUtils::IsValidEmail(email))
        ErrorDialog::Force("Invalid email address. Please check your entered text and try again.");
    else if (permissions.IsEmpty())
        ErrorDialog::Force("No children selected. Please select at least one child to grant access.");
    else
        return true;
    return false;
}

Task<std::optional<QString>> Grant(QString email, KidPermissions permissions)
{
    const auto [result, error] = co_await NetworkManager::Instance()->GrantKidAccess(email, permissions);
    if (result && result->Success)
        co_return result->GranteeUserId.trimmed();
    co_await ReportFailure("Unable to grant {0} access to kids. Error: {1}", email, error);
    co_return std::nullopt;
}

Task<bool> Revoke(Common::Model::PermissionRecord record)
{
    const auto [revoked, error] = co_await NetworkManager::Instance()->RevokeKidAccess(record.UserId);
    if (!revoked)
        co_await ReportFailure("Unable to revoke {0} access to kids. Error: {1}", record.UserEmail, error);
    co_return revoked;
}

} // namespace Velmora::QEV::Util::AccessUtils
