#pragma once

#include "Common/Manager/CommonNetworkManager.h"
#include "Common/Model/People/SecurityRecord.h"
#include "Platform/Data/FieldTable.h"
#include "Platform/Scene/Singleton.h"

namespace Velmora::Common::Manager {

/// Lets a member of staff confirm with a PIN who is using a shared device, and holds what they may do.
class UserAliasManager : public Behaviour, public Singleton<UserAliasManager> {
    Q_OBJECT
    QML_ELEMENT

public:
    using RoleIdentifier = CommonNetworkManager::RoleIdentifier;
    using RolesByCenter = OrderedMap<QList<RoleIdentifier>>;

    struct UserInfo {
        static FieldTable Fields();

        QString Id;
        std::optional<QString> Email;
        std::optional<QString> DisplayName;
    };

    /// Who a valid PIN belongs to.
    struct PinHolder {
        std::optional<UserInfo> userInfo;
        RolesByCenter roles;
        std::optional<Model::SecurityRecord> commonPermissions;
    };

    /// The error type with which a function refuses the stored PIN.
    static constexpr auto InvalidPinError = "invalid_pin";

    using Behaviour::Behaviour;

    /// Nothing for a PIN that is not valid, or could not be checked.
    static Task<std::optional<PinHolder>> AuthenticatePin(QString plainTextPinCode);
    static Task<> ForcePinDialog();
    static void OnPinGoneBad();

    void InitPinDialogCallback(std::function<void()> action) { m_showPinDialog = std::move(action); }
    /// The verdict arrives as a `PinVerificationEvent`.
    Task<> RequestPinVerification(QString pinCode);
    /// Forgets the PIN, its holder and all their rights.
    void ClearStoredPinCode();

    const std::optional<QString>& UserPinCode() const { return m_userPinCode; }
    const std::optional<UserInfo>& AuthedUserInfo() const { return m_holder.userInfo; }
    const RolesByCenter& Roles() const { return m_holder.roles; }
    const std::optional<Model::SecurityRecord>& CommonPermissions() const { return m_holder.commonPermissions; }

    // By the permission record.
    bool HasRoleForCenter(RoleIdentifier roleId, const QString& centerId) const;
    bool HasRoleForAnyCenter(RoleIdentifier roleId) const;
    // By the roles that came with the PIN.
    bool PinHasRoleForCenter(RoleIdentifier roleId, const QString& centerId) const;
    bool PinHasRoleForAnyCenter(RoleIdentifier roleId) const;

    /// After this long in the background the PIN is asked for again.
    int MaxPauseTimeSecs = 120;

protected:
    void OnCreated() override;
    void OnApplicationPause(bool paused) override;

private:
    std::optional<QString> m_userPinCode;
    PinHolder m_holder;
    QDateTime m_lastPauseTime;
    std::function<void()> m_showPinDialog;
};

} // namespace Velmora::Common::Manager
