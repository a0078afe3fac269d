/*
 * Checks a PIN with the backend and keeps the PIN and its holder until they are replaced or
 * cleared. RequestPinVerification hands the PIN to AuthenticatePin, stores the PinHolder that
 * comes back and publishes the verdict as an event. The role queries read that stored holder from
 * two separate sources: the permission record and the roles sent with the PIN. A long pause or a
 * refused PIN leads to ForcePinDialog, which needs the callback set through InitPinDialogCallback.
 */
#include "Common/Manager/UserAliasManager.h"

#include "Common/Event/Events.h"
#include "Common/Manager/EventManager.h"
#include "Common/UI/Dialog/ErrorDialog.h"
#include "Platform/Async/Clock.h"
#include "Platform/Async/Waits.h"
#include "Platform/Core/Log.h"
#include "Platform/Data/Record.h"

namespace Velmora::Common::Manager {

namespace {

// A centre whose value is not a list gets no entry. Unknown role names are dropped singly, so a
// list of one known and one unknown name gives one role, and a list of unknown names gives an
// entry with no roles.
UserAliasManager::RolesByCenter ReadRoles(const Value& centers)
{
    UserAliasManager::RolesByCenter rolesByCenter;
    for (const auto& [centerId, names] : centers.AsMap()) {
        if (!names.IsList())
            continue;
        QList<UserAliasManager::RoleIdentifier> roles;
        for (const QString& name : names.AsStringList()) {
            if (const auto role = CommonNetworkManager::ConvertStringToRoleIdentifier(name))
                roles.append(*role);
        }
        rolesByCenter.Set(centerId, roles);
    }
    return rolesByCenter;
}

} // namespace

FIELD_TABLE(UserAliasManager::UserInfo, FIRESTORE_FIELD(Id, "userId"), FIRESTORE_FIELD(Email, "email"),
            FIRESTORE_FIELD(DisplayName, "displayName"))

void UserAliasManager::OnCreated()
{
    // Gives the time a valid start, so that a resume with no pause before it is measured from
    // creation.
    m_lastPauseTime = Clock::UtcNow();
}

void UserAliasManager::OnApplicationPause(bool paused)
{
    // On resume the dialog opens only if both a PIN and user info are stored. With the default
    // limit, 119 seconds away pass and 120 do not.
    if (paused)
        m_lastPauseTime = Clock::UtcNow();
    else if (m_userPinCode && AuthedUserInfo() && m_lastPauseTime.secsTo(Clock::UtcNow()) >= MaxPauseTimeSecs)
        ForcePinDialog();
}

auto UserAliasManager::AuthenticatePin(QString plainTextPinCode) -> Task<std::optional<PinHolder>>
{
    auto* backend = CommonNetworkManager::CommonInstance();
    // Kept across the wait below, so that the reply can be matched with the user who asked.
    const auto user = backend ? backend->CurrentUser() : nullptr;
    if (!user)
        co_return std::nullopt;

    const auto reply = co_await backend->CallAndLogError("httpsApiAuthenticatePin", {{"plainPin", plainTextPinCode}});
    // A verdict that arrives after a sign-out must not bring the rights back.
    if (!reply["validPin"].AsBool() || backend->CurrentUser() != user)
        co_return std::nullopt;

    PinHolder holder;
    holder.roles = ReadRoles(reply["roles"]);
    // User info and permissions may each be missing from the reply of a valid PIN; their members
    // then stay empty.
    if (const Value info = reply["userInfo"]; info.IsMap())
        holder.userInfo = FromValue<UserInfo>(info, Binding::Firestore);
    if (const Value permissions = reply["commonPermissions"]; permissions.IsMap())
        holder.commonPermissions.emplace(permissions);
    co_return holder;
}

Task<> UserAliasManager::RequestPinVerification(QString pinCode)
{
    // An empty PIN ends here, with no backend call and no event.
    if (pinCode.isEmpty())
        co_return;

    const auto holder = co_await AuthenticatePin(pinCode);
    // A failed check leaves an earlier PIN and its holder in place.
    if (holder) {
        m_userPinCode = pinCode;
        m_holder = *holder;
    }
    EventManager::Publish(Event::PinVerificationEvent(holder.has_value()));
}

void UserAliasManager::ClearStoredPinCode()
{
    m_userPinCode.reset();
    m_holder = {};
}

void UserAliasManager::OnPinGoneBad()
{
    Log::Warning("PIN is no longer valid.");
    UI::Dialog::ErrorDialog::Force(
        "Signed in user's PIN is no longer valid. Please ensure you are signed in correctly, and try again.",
        [] { ForcePinDialog(); });
}

Task<> UserAliasManager::ForcePinDialog()
{
    // This can be called before the manager exists, so it waits for the instance. If no callback
    // was set, nothing opens.
    co_await WaitUntil([] { return Instance() != nullptr; });
    if (const auto showPinDialog = Instance()->m_showPinDialog)
        showPinDialog();
}

bool UserAliasManager::HasRoleForCenter(RoleIdentifier roleId, const QString& centerId) const
{
    // No record, or a record without roles, counts as no right.
    const auto& record = CommonPermissions();
    return record && record->Roles
           && (*record->Roles)[centerId][CommonNetworkManager::ConvertRoleIdentifierToString(roleId)];
}

bool UserAliasManager::HasRoleForAnyCenter(RoleIdentifier roleId) const
{
    const auto& record = CommonPermissions();
    return record && record->Roles && std::ranges::any_of(*record->Roles, [&](const auto& center) {
               return HasRoleForCenter(roleId, center.key);
           });
}

bool UserAliasManager::PinHasRoleForCenter(RoleIdentifier roleId, const QString& centerId) const
{
    return Roles()[centerId].contains(roleId);
}

bool UserAliasManager::PinHasRoleForAnyCenter(RoleIdentifier roleId) const
{
    // Before a PIN is accepted the map is empty, and the answer is false.
    return std::ranges::any_of(Roles(), [&](const auto& center) { return center.value.contains(roleId); });
}

} // namespace Velmora::Common::Manager

#include "moc_UserAliasManager.cpp"
