#pragma once

#include "Common/UI/Widget/Login/LoginWizardEnterEmail.h"
#include "Common/UI/Widget/Login/LoginWizardEnterOtp.h"
#include "Common/UI/Widget/Login/LoginWizardIncorrectEmail.h"
#include "Common/UI/Widget/Login/LoginWizardSendEmail.h"
#include "Common/UI/Widget/Login/LoginWizardValidateOtp.h"
#include "Common/UI/Widget/Wizard/WizardController.h"
#include <QColor>

namespace Velmora::Common::UI::Widget {

/// Signs a user in with a one-time code that is sent to their e-mail address.
class LoginWizardController : public WizardController {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_PART(Velmora::Common::UI::Widget::LoginWizardEnterEmail*, enterEmailStep)
    TEMPLATE_PART(Velmora::Common::UI::Widget::LoginWizardSendEmail*, sendEmailStep)
    TEMPLATE_PART(Velmora::Common::UI::Widget::LoginWizardEnterOtp*, enterOtpStep)
    TEMPLATE_PART(Velmora::Common::UI::Widget::LoginWizardValidateOtp*, validateOtpStep)
    TEMPLATE_PART(Velmora::Common::UI::Widget::LoginWizardIncorrectEmail*, incorrectEmailStep)
    /// An item with a `color`.
    TEMPLATE_PART(QQuickItem*, background)
    TEMPLATE_SETTING(QColor, normalBgColor)
    TEMPLATE_SETTING(QColor, errorBgColor)
    TEMPLATE_SETTING(double, bgFadeTime, 0.25)
    TEMPLATE_SETTING(QString, helpNoOtpTitle)
    TEMPLATE_SETTING(QString, helpNoOtpInstructionsBase)
    TEMPLATE_SETTING(QString, helpNoOtpContactPrompt)
    TEMPLATE_SETTING(QString, helpNoOtpEmailSubject)

public:
    enum class BackgroundState { Normal, Error };

    /// The error type for an address that is not known, and for a wrong or expired code.
    static constexpr auto NotFoundError = "resource_not_found";

    using WizardController::WizardController;

    /// True while a code is being handled: the wizard then leaves the login screen by itself.
    static bool AwaitingLogin();
    static void SetAwaitingLogin(bool awaiting);
    /// Shows the error dialog, and gives the keyboard back to the visible step after it.
    static void ShowError(const QString& message);

    const QString& LastSentEmailAddress() const { return m_lastSentEmailAddress; }

    void SendOtpEmail(const QString& email);
    void SubmitOtp(const QString& otp);
    void SetStepEnterEmail();
    void SetStepIncorrectEmail();
    void SetStepEnterOtpInvalid();
    void ShowOtpNotReceivedDialog();
    void SetBackgroundState(BackgroundState state);

protected:
    void OnStarted() override { Init(); }

private:
    QString m_lastSentEmailAddress;
};

} // namespace Velmora::Common::UI::Widget
