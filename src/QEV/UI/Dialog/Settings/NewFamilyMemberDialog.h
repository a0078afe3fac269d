#pragma once

#include "QEV/UI/Dialog/QevAbstractDialog.h"
#include "QEV/UI/Widget/Settings/AccessWidgets.h"

namespace Velmora::QEV::UI::Dialog {

/// Asks for an adult's address and the kids that the adult may follow. Its opener sends the grant.
class NewFamilyMemberDialog : public QevAbstractDialog {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_PART(Velmora::QEV::UI::Widget::KidChoice*, kidChoice)
    TEMPLATE_SETTING(QString, emailInput)

public:
    using OnSubmitCallback = std::function<void(const QString& email, const Util::AccessUtils::KidPermissions&)>;

    using QevAbstractDialog::QevAbstractDialog;

    void Init(OnSubmitCallback onSubmitCallback);
    Q_INVOKABLE void OnSubmit();

private:
    OnSubmitCallback m_onSubmit;
};

} // namespace Velmora::QEV::UI::Dialog
