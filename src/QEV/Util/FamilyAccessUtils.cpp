/*
 * Carries out the steps of sharing kids with another user by email. ChooseKid fills a map of
 * permissions by kid id, CheckGrant judges it together with the address, and Grant sends it
 * without checking again, so the check has to come first. Merge and Subtract are a pair: what the
 * first returns is what the second needs to take the change back. No state is kept here, as the
 * maps belong to the callers.
 */
#include "QEV/Util/FamilyAccessUtils.h"

#include "Common/UI/Dialog/ErrorDialog.h"
#include "Common/Util/ValidationUtils.h"
#include "Platform/Core/Format.h"
#include "Platform/Core/Log.h"
#include "Platform/Scene/Text/Labels.h"
#include "QEV/Manager/DataManager.h"
#include "QEV/Manager/NetworkManager.h"

namespace Velmora::QEV::Util::FamilyAccessUtils {
namespace {

using Common::Model::AppPermission;
using Common::UI::Dialog::ErrorDialog;
using Manager::NetworkManager;

// The message in ChooseKid spells this number out, so the two have to change together.
constexpr int MaxKidsPerGrant = 10;

Task<> ShowFailure(const QString& verb, const QString& email,
                   const std::optional<Common::Manager::CloudFunctionError>& error)
{
    // There is no error to quote when the reply merely lacks a success, hence the fallback
    // sentence.
    const QString reason = error ? error->ToString() : QString("The server did not confirm the change.");
    return ErrorDialog::Force(
        Format("Unable to {0} {1} access to kids. Error: {2}", verb, Labels::Escape(email), Labels::Escape(reason)));
}

} // namespace

std::shared_ptr<Model::Kid> FindKid(const QString& kidId)
{
    // The list is a copy of shared pointers, so the kid that is returned stays alive after the
    // list is gone. An account without a loaded list is searched as an empty one.
    const auto kids = Manager::DataManager::Instance()->AccountKids().value_or(Manager::DataManager::KidList());
    const auto kid = std::ranges::find(kids, kidId, &Model::Kid::Id);
    return kid == kids.end() ? nullptr : *kid;
}

QString AccessText(const Permissions& permissions)
{
    QStringList names;
    for (const AppPermission permission : permissions)
        names << EnumDisplayName(permission);
    return "<b>Access</b>: " + (names.isEmpty() ? QString("None") : names.join(", "));
}

// If a kid is held with View and granted View and RateClass, `held` ends with both and the result
// names RateClass alone. A kid that lacked nothing still gets an entry in the result, with an
// empty list.
PermissionsMap Merge(PermissionsMap& held, const PermissionsMap& granted)
{
    PermissionsMap added;
    for (const auto& [kidId, permissions] : granted) {
        Permissions all = held[kidId];
        Permissions lacking = permissions;
        std::erase_if(lacking, [&](AppPermission permission) { return std::ranges::count(all, permission) > 0; });
        all.insert(all.end(), lacking.begin(), lacking.end());
        held.Set(kidId, all);
        added.Set(kidId, lacking);
    }
    return added;
}

void Subtract(PermissionsMap& held, const PermissionsMap& added)
{
    for (const auto& [kidId, permissions] : added) {
        Permissions rest = held[kidId];
        for (const AppPermission permission : permissions)
            std::erase(rest, permission);
        // A kid with no permission left is dropped from the map rather than kept with an empty
        // list.
        if (rest.empty())
            held.Remove(kidId);
        else
            held.Set(kidId, rest);
    }
}

bool ChooseKid(PermissionsMap& chosen, const QString& kidId, bool isOn)
{
    if (!isOn) {
        // The count is taken before adding: with 9 chosen the tenth goes in, with 10 the call is
        // refused and the map stays as it was.
        chosen.Remove(kidId);
    } else if (chosen.Size() >= MaxKidsPerGrant) {
        ErrorDialog::Force("Unable to grant access for more than 10 children at a time. Please complete this operation "
                           "and perform additional assignments separately.");
        return false;
    } else {
        chosen.Set(kidId, {AppPermission::View, AppPermission::SubmitAssessment, AppPermission::RateClass});
    }
    return true;
}

bool CheckGrant(const QString& email, const PermissionsMap& chosen)
{
    if (!Common::Util::ValidationUtils::IsValidEmail(email)) {
        Log::Warning("Invalid Email");
        ErrorDialog::Force("Invalid email address. Please check your entered text and try again.");
        return false;
    }
    // The address is judged first and returns early, so at most one of the two dialogs is shown.
    if (chosen.IsEmpty())
        ErrorDialog::Force("No children selected. Please select at least one child to grant access.");
    return !chosen.IsEmpty();
}

// The arguments are taken by value because the coroutine still needs them after the request, when
// the caller's own may be gone.
Task<GrantOutcome> Grant(QString email, PermissionsMap chosen)
{
    const auto reply = co_await NetworkManager::Instance()->GrantKidAccess(email, chosen);
    const bool granted = reply.value && reply.value->Success;
    // An error is shown even when it comes with a success. The outcome then has both `granted` and
    // `hasError` set.
    if (reply.error || !granted)
        co_await ShowFailure("grant", email, reply.error);
    co_return GrantOutcome{granted, reply.error.has_value(), granted ? reply.value->GranteeUserId : QString()};
}

Task<bool> Revoke(Common::Model::PermissionRecord record)
{
    const auto reply = co_await NetworkManager::Instance()->RevokeKidAccess(record.UserId);
    if (reply.error || !reply.value)
        co_await ShowFailure("revoke", record.UserEmail, reply.error);
    // The result follows the reply's value alone, so it can be true although an error was shown.
    co_return reply.value;
}

} // namespace Velmora::QEV::Util::FamilyAccessUtils
