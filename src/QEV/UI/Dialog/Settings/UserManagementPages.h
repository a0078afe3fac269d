#pragma once

#include "QEV/UI/Dialog/Settings/SettingsPages.h"
#include "QEV/UI/Widget/Settings/AccessWidgets.h"

namespace Velmora::QEV::UI::Dialog {

/// Lists the adults who have access to the family's kids, as the backend has them now.
class UserManagementDialog : public SettingsPage {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_PART(QQmlComponent*, userEntryPrefab)
    TEMPLATE_PART(QQuickItem*, listContainer)
    TEMPLATE_PART(Velmora::QEV::UI::Widget::ContentFadeIn*, fadeInScript)
    VIEW_STATE(bool, loading)
    VIEW_STATE(bool, loadFailed)

public:
    using SettingsPage::SettingsPage;

    void Init();
    Q_INVOKABLE Velmora::Task<> Refresh();
    Q_INVOKABLE void Btn_AddUser();
};

/// One adult, with the button that revokes all of their access.
class UserManagementDetailDialog : public SettingsPage {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_PART(QQmlComponent*, kidEntryPrefab)
    TEMPLATE_PART(QQuickItem*, listContainer)
    VIEW_STATE(QString, txtEmail)
    VIEW_STATE(bool, loading)

public:
    using SettingsPage::SettingsPage;

    void Init(Common::Model::PermissionRecord permissionRecord);
    Q_INVOKABLE Velmora::Task<> OnRevoke();
    void Btn_Back() override;

private:
    Common::Model::PermissionRecord m_permsRecord;
};

/// Invites an adult to chosen kids.
class UserManagementNewUserDialog : public SettingsPage {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_PART(Velmora::QEV::UI::Widget::KidChoice*, kidChoice)
    TEMPLATE_SETTING(QString, emailInput)
    VIEW_STATE(bool, isKidSelected)
    VIEW_STATE(bool, isEmailEntered)
    VIEW_STATE(bool, loading)

public:
    using SettingsPage::SettingsPage;

    void Init();
    Q_INVOKABLE void CheckSubmtRequirements();
    Q_INVOKABLE Velmora::Task<> OnSubmit();
    void Btn_Back() override;
};

} // namespace Velmora::QEV::UI::Dialog
