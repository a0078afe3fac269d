#pragma once

#include "Platform/Scene/Behaviour.h"
#include "Platform/Scene/Singleton.h"
#include "QEV/Model/GraphQL/Account.h"
#include "QEV/Model/GraphQL/Kid.h"
#include "QEV/Model/GraphQL/MonthlyFocus.h"
#include "QEV/Model/GraphQL/Program.h"

#include <map>
#include <set>

namespace Velmora::QEV::Event {
struct UserLogoutEvent;
} // namespace Velmora::QEV::Event

namespace Velmora::QEV::Manager {

/// The signed-in parent's session: the account, its kids, the kid being followed and the focus on show.
class DataManager : public Behaviour, public Singleton<DataManager> {
    Q_OBJECT
    QML_ELEMENT

public:
    using KidList = std::vector<std::shared_ptr<Model::Kid>>;
    using PermissionsByKid = std::map<QString, std::set<Common::Model::AppPermission>>;

    using Behaviour::Behaviour;

    /// The current kid of the live instance; null without either.
    static std::shared_ptr<Model::Kid> SelectedKid();

    std::shared_ptr<Model::Account> CurrentUserAccount() const { return m_account; }
    /// Publishes the account and selects the kid last followed on this device. Null clears the whole session quietly.
    void SetCurrentUserAccount(std::shared_ptr<Model::Account> account);

    /// Nothing while there is no account.
    std::optional<KidList> AccountKids() const;
    /// The same, empty while there is no account.
    KidList AccountKidsOrEmpty() const { return m_account ? m_account->Kids : KidList(); }
    /// Empty while there is no account.
    const PermissionsByKid& Permissions() const { return m_permissions; }

    std::shared_ptr<Model::Kid> CurrentKid() const { return m_currentKid; }
    void SetCurrentKid(std::shared_ptr<Model::Kid> kid);

    bool FocusPreviewToolOn = false;
    QDateTime SelectedFetchDate;
    std::shared_ptr<Model::MonthlyFocus> CurrentFocus;
    std::optional<Model::ZenProgram> CurrentProgram;
    /// For each kid id, the position of the focus last shown.
    std::map<QString, int> KidToLastSelectedFocusIdMap;
    bool IsGlofoxCenter = false;
    bool HasShownGlofoxAlert = false;
    Model::CurrentFocusInfo CurrentFocusInfo;

signals:
    /// After an account was published; never with null.
    void OnCurrentUserAccountChanged(std::shared_ptr<Velmora::QEV::Model::Account> account);
    /// With null when the kid was deselected, but not at sign-out.
    void OnCurrentKidChanged(std::shared_ptr<Velmora::QEV::Model::Kid> kid);

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    void ClearSession();
    void SelectRememberedKid();
    bool OnUserLogout(const Event::UserLogoutEvent& event);

    std::shared_ptr<Model::Account> m_account;
    std::shared_ptr<Model::Kid> m_currentKid;
    PermissionsByKid m_permissions;
};

} // namespace Velmora::QEV::Manager
