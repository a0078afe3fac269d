#pragma once

#include "Common/DataLayer/DataManagers/AbstractDataManager.h"
#include "Common/Manager/CommonNetworkManager.h"
#include "Common/Model/People/SecurityRecord.h"

namespace Velmora::Common::DataLayer {

using RoleIdentifier = Manager::CommonNetworkManager::RoleIdentifier;

/// Signs a user in by a mailed code, and knows the member of staff behind a PIN with their roles.
class CommonUserDataManager : public AbstractDataManager {
    Q_OBJECT

public:
    using RolesByCenter = OrderedMap<QList<RoleIdentifier>>;

    void Init() override;

    bool IsUserLoggedIn() const { return m_isUserLoggedIn; }
    std::optional<QString> CurrentAuthenticatedLoginEmail() const;
    Task<Manager::CloudResult<bool>> RequestOtpEmail(QString email);
    /// Fails when the authentication service refuses the token that the code was exchanged for.
    Task<Manager::CloudResult<bool>> AttemptOtpLogin(QString email, QString otp);
    Task<> RetrievePasswordByEmail(const QString& email) { return m_firebase->RetrievePasswordByEmail(email); }
    /// Also forgets the PIN, the roles and the permissions.
    void Logout();

    const std::optional<QString>& CurrentCenter() const { return m_currentCenter; }
    void SetCurrentCenter(const std::optional<QString>& center);

    /// Answers with a `PinVerificationEvent`, unless the PIN is empty.
    virtual Task<> RequestPinVerification(QString pinCode);
    /// The roles and permissions stay.
    void ClearPin();
    /// The last PIN that verified; it is never stored or logged.
    const std::optional<QString>& Pin() const { return m_pin; }
    const std::optional<Model::UserInfo>& CoachInfo() const { return m_coachInfo; }

    bool PinHasRoleForAnyCenter(RoleIdentifier roleId) const;
    // These two go by `CommonPermissions`.
    bool HasRoleForAnyCenter(RoleIdentifier roleId) const;
    bool HasRoleForCenter(RoleIdentifier roleId, const QString& centerId) const;

    std::optional<Model::SecurityRecord> CommonPermissions;

signals:
    void OnLogin();
    void OnLogout();

protected:
    std::optional<QString> m_pin;
    std::optional<Model::UserInfo> m_coachInfo;
    RolesByCenter m_roles;

private:
    Task<Manager::CloudFunctionReply> CallAndLogError(QString function, Value request);
    /// The reply's data for a valid PIN.
    Task<std::optional<Value>> AuthenticatePin(QString pinCode);

    bool m_isUserLoggedIn = false;
    std::optional<QString> m_currentCenter;
};

} // namespace Velmora::Common::DataLayer
