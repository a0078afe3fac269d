#pragma once

#include "QEV/UI/Dialog/QevAbstractDialog.h"
#include "QEV/UI/Widget/Family/FamilyRows.h"

namespace Velmora::QEV::UI::Dialog {

/// Asks for an adult's address and the kids to share, then closes and sends the grant.
class NewFamilyMemberDialog : public QevAbstractDialog {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_PART(QQmlComponent*, kidTogglePrefab)
    TEMPLATE_PART(QQuickItem*, kidContainer)
    TEMPLATE_SETTING(QString, emailInput)
    VIEW_STATE(bool, hasKids)

public:
    /// Gives the entry that shows the grant, or null.
    using OnSubmitCallback = std::function<Widget::AccessFamilyEntry*(const QString& email,
                                                                      const Util::FamilyAccessUtils::PermissionsMap&)>;
    using OnSubmitFailedCallback = std::function<void(const QString& email)>;

    using QevAbstractDialog::QevAbstractDialog;

    void Init(OnSubmitCallback onSubmitCallback, OnSubmitFailedCallback onSubmitFailedCallback);
    Q_INVOKABLE void OnSubmit();

private:
    Util::FamilyAccessUtils::PermissionsMap m_permissionsMap;
    OnSubmitCallback m_onSubmit;
    OnSubmitFailedCallback m_onSubmitFailed;
};

} // namespace Velmora::QEV::UI::Dialog
