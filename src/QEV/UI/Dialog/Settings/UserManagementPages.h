#pragma once

#include "QEV/UI/Dialog/Settings/SettingsPages.h"
#include "QEV/Util/FamilyAccessUtils.h"

namespace Velmora::QEV::UI::Dialog {

/// Lists the other adults who have access to the account's kids.
class UserManagementDialog : public SettingsPage {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_PART(QQmlComponent*, userEntryPrefab)
    TEMPLATE_PART(QQuickItem*, listContainer)
    TEMPLATE_PART(Velmora::QEV::UI::Widget::ContentFadeIn*, fadeInScript)
    VIEW_STATE(bool, loading)
    VIEW_STATE(bool, failed)
    VIEW_STATE(bool, isEmpty)

public:
    using SettingsPage::SettingsPage;

    void Init();
    Q_INVOKABLE Velmora::Task<> Refresh();
    Q_INVOKABLE void Btn_AddUser();
};

/// A page that is reached from the list of adults and leads back to it.
class UserManagementSubPage : public SettingsPage {
    Q_OBJECT
    QML_ANONYMOUS
    TEMPLATE_PART(QQmlComponent*, kidEntryPrefab)
    TEMPLATE_PART(QQuickItem*, listContainer)
    VIEW_STATE(bool, loading)

public:
    using SettingsPage::SettingsPage;

    void Btn_Back();
    void OnBackPressed() override { Btn_Back(); }
};

/// One adult, whose access can be revoked.
class UserManagementDetailDialog : public UserManagementSubPage {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(QString, txtEmail)

public:
    using UserManagementSubPage::UserManagementSubPage;

    void Init(const Common::Model::PermissionRecord& permissionRecord);
    Q_INVOKABLE Velmora::Task<> OnRevoke();

private:
    Common::Model::PermissionRecord m_permsRecord;
};

/// Invites an adult to the chosen kids.
class UserManagementNewUserDialog : public UserManagementSubPage {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_SETTING(QString, emailInput)
    VIEW_STATE(bool, canSubmit)
    VIEW_STATE(bool, hasKids)

public:
    using UserManagementSubPage::UserManagementSubPage;

    void Init();
    Q_INVOKABLE void CheckSubmtRequirements();
    Q_INVOKABLE Velmora::Task<> OnSubmit();

private:
    Util::FamilyAccessUtils::PermissionsMap m_permissionsMap;
};

} // namespace Velmora::QEV::UI::Dialog
