/*
 * Tracks two things side by side: the signed-in user, and the member of staff whose PIN was
 * verified on top of that. Both come from cloud functions called through `CallAndLogError`. A
 * verified PIN fills the PIN, coach, roles and permissions together, and `Logout` empties them
 * all. Role questions have two sources: `PinHasRoleForAnyCenter` reads the parsed role lists,
 * while the other two read `CommonPermissions`, so their answers can differ.
 */
#include "Common/DataLayer/DataManagers/CommonUserDataManager.h"

#include "Common/DataLayer/DataLayerEvents.h"
#include "Common/Event/Events.h"
#include "Common/Manager/EventManager.h"
#include "Common/Util/FirebaseUtils.h"
#include "Platform/Core/Log.h"

namespace Velmora::Common::DataLayer {

using namespace Manager;

namespace {

// Fields of the wrong shape are logged and give null, so a PIN can still verify without coach
// details.
std::optional<Model::UserInfo> ReadUserInfo(const Value& fields)
{
    try {
        if (fields.IsMap())
            return Util::FirebaseUtils::FromFirebaseObject<Model::UserInfo>(fields);
    } catch (const DataError& error) {
        Log::Exception(error);
    }
    return std::nullopt;
}

std::optional<QList<RoleIdentifier>> ReadRoles(const Value& names)
{
    if (!names.IsList())
        return std::nullopt;
    QList<RoleIdentifier> roles;
    for (const QString& name : names.AsStringList()) {
        // Names are matched in lower case, and unknown ones are dropped: three names with one
        // unknown give two roles. A value that is no list gives null instead of an empty list.
        if (const auto role = CommonNetworkManager::ConvertStringToRoleIdentifier(name.toLower()))
            roles.append(*role);
    }
    return roles;
}

} // namespace

void CommonUserDataManager::Init()
{
    AbstractDataManager::Init();
    // A session that already exists counts as a login. Only the signal is emitted, with no
    // `LoginStatusChangedEvent`, so listeners must be connected before `Init` runs.
    if (m_firebase->IsAuthenticated()) {
        m_isUserLoggedIn = true;
        emit OnLogin();
    }
}

std::optional<QString> CommonUserDataManager::CurrentAuthenticatedLoginEmail() const
{
    const auto user = m_firebase->CurrentUser();
    return user ? std::optional(user->Email()) : std::nullopt;
}

Task<CloudFunctionReply> CommonUserDataManager::CallAndLogError(QString function, Value request)
{
    const CloudFunctionReply reply = co_await m_firebase->CallCloudFunction(function, request);
    if (reply.error)
        Log::Error(reply.error->ToString(function));
    co_return reply;
}

Task<CloudResult<bool>> CommonUserDataManager::RequestOtpEmail(QString email)
{
    const auto reply = co_await CallAndLogError("apiRequestOneTimePassword", {{"email", email}});
    co_return {reply.data.has_value(), reply.error};
}

Task<CloudResult<bool>> CommonUserDataManager::AttemptOtpLogin(QString email, QString otp)
{
    const auto reply
        = co_await CallAndLogError("apiSubmitOneTimePassword", {{"email", email}, {"oneTimePassword", otp}});
    const QString token = reply["token"].AsString();
    // A blank token is never sent to the authentication service. If the service refuses a token,
    // the result is false and may carry no error, so callers must check the value too.
    if (token.trimmed().isEmpty() || !co_await m_firebase->LoginWithToken(token))
        co_return {false, reply.error};

    m_isUserLoggedIn = true;
    emit OnLogin();
    EventManager::Publish(LoginStatusChangedEvent(true));
    co_return {true};
}

void CommonUserDataManager::Logout()
{
    // All state is cleared before the signal and the event, so listeners already see a signed-out
    // manager. The current centre is kept.
    m_isUserLoggedIn = false;
    m_firebase->Logout();
    ClearPin();
    m_roles = {};
    CommonPermissions.reset();
    emit OnLogout();
    EventManager::Publish(LoginStatusChangedEvent(false));
}

void CommonUserDataManager::SetCurrentCenter(const std::optional<QString>& center)
{
    // `std::exchange` stores the new centre before comparing, so listeners read the new value, and
    // setting the same centre twice publishes nothing the second time.
    if (std::exchange(m_currentCenter, center) != center)
        EventManager::Publish(CurrentCenterChangedEvent(center));
}

Task<> CommonUserDataManager::RequestPinVerification(QString pinCode)
{
    if (pinCode.isEmpty())
        co_return;
    const std::optional<Value> staff = co_await AuthenticatePin(pinCode);
    // A failed check changes nothing here: an earlier verified PIN and its roles stay, and only
    // the event reports the failure.
    if (staff) {
        const Value permissions = (*staff)["commonPermissions"];
        m_pin = pinCode;
        m_coachInfo = ReadUserInfo((*staff)["userInfo"]);
        // Unreadable roles become an empty map, which grants nothing, and the PIN still counts as
        // verified.
        m_roles = TryMapOf<QList<RoleIdentifier>>((*staff)["roles"], ReadRoles).value_or(RolesByCenter());
        CommonPermissions = permissions.IsMap() ? std::optional(Model::SecurityRecord(permissions)) : std::nullopt;
    }
    EventManager::Publish(Event::PinVerificationEvent(staff.has_value()));
}

Task<std::optional<Value>> CommonUserDataManager::AuthenticatePin(QString pinCode)
{
    // Read before the wait, so the comparison below notices a sign-out or a change of user during
    // the call.
    const auto user = m_firebase->CurrentUser();
    const auto reply = co_await CallAndLogError("httpsApiAuthenticatePin", {{"plainPin", pinCode}});
    // A reply that arrives after a sign-out must not bring the roles back.
    if (!reply["validPin"].AsBool() || user != m_firebase->CurrentUser())
        co_return std::optional<Value>();
    co_return reply.data;
}

void CommonUserDataManager::ClearPin()
{
    m_pin.reset();
    m_coachInfo.reset();
}

bool CommonUserDataManager::PinHasRoleForAnyCenter(RoleIdentifier roleId) const
{
    return std::ranges::any_of(m_roles, [&](const auto& center) { return center.value.contains(roleId); });
}

bool CommonUserDataManager::HasRoleForAnyCenter(RoleIdentifier roleId) const
{
    // Goes through the centres named in the permissions and asks about each, so a role entry that
    // is present but false does not count.
    return CommonPermissions && CommonPermissions->Roles
           && std::ranges::any_of(*CommonPermissions->Roles,
                                  [&](const auto& center) { return HasRoleForCenter(roleId, center.key); });
}

bool CommonUserDataManager::HasRoleForCenter(RoleIdentifier roleId, const QString& centerId) const
{
    return CommonPermissions && CommonPermissions->Roles
           && (*CommonPermissions->Roles)[centerId][CommonNetworkManager::ConvertRoleIdentifierToString(roleId)];
}

} // namespace Velmora::Common::DataLayer

#include "moc_CommonUserDataManager.cpp"
