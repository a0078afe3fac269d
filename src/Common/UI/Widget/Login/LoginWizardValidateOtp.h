#pragma once

#include "Common/UI/Widget/Loader/SuccessLoader.h"
#include "Common/UI/Widget/Login/AbstractLoginTransition.h"
#include "Common/UI/Widget/Login/LoginWizardStep.h"
#include <QEasingCurve>

namespace Velmora::Common::UI::Widget {

/// The step that submits the code and, when it is accepted, welcomes the user.
class LoginWizardValidateOtp : public LoginWizardStep {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_SETTING(Velmora::Common::UI::Widget::AbstractLoginTransition*, loginTransition)
    TEMPLATE_PART(Velmora::Common::UI::Widget::SuccessLoader*, loader)
    /// Shows `statusText`, and fades when that changes.
    TEMPLATE_PART(QQuickItem*, statusLabel)
    TEMPLATE_SETTING(double, textFadeDuration, 0.5)
    TEMPLATE_SETTING(QString, validatingMessage, "Validating PIN")
    TEMPLATE_SETTING(QString, validMessage, "Welcome")
    TEMPLATE_SETTING(QEasingCurve, easeMethod, QEasingCurve::InOutCubic)
    VIEW_STATE(QString, statusText)

public:
    using LoginWizardStep::LoginWizardStep;

    void Show() override;
    Task<> ValidateOtp(QString otp);

private:
    void ShowValidating();
    Task<> Welcome();
};

} // namespace Velmora::Common::UI::Widget
