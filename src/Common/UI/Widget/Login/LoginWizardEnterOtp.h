#pragma once

#include "Common/UI/Widget/Login/LoginWizardStep.h"

namespace Velmora::Common::UI::Widget {

/// The step that asks for the code, and submits it with its last character.
class LoginWizardEnterOtp : public LoginWizardStep {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_SETTING(int, characterLimit, 6)
    TEMPLATE_PART(QString, resendOtpTextNormalTemplate)
    TEMPLATE_PART(QString, resendOtpTextInvalidTemplate)
    TEMPLATE_PART(QString, timeLimitTextTemplate)
    TEMPLATE_SETTING(QString, helpTitle)
    TEMPLATE_SETTING(QString, helpInstructions)
    TEMPLATE_SETTING(QString, helpContactPrompt)
    TEMPLATE_SETTING(QString, helpEmailSubject)
    TEMPLATE_SETTING(QString, helpActionButtonMessage)
    /// Whether the last code was refused.
    VIEW_STATE(bool, invalidLayout)
    VIEW_STATE(QString, resendOtpTextNormal)
    VIEW_STATE(QString, resendOtpTextInvalid)
    VIEW_STATE(QString, timeLimitText)

public:
    using LoginWizardStep::LoginWizardStep;

    void Show() override;
    void Hide() override;
    void SetInvalid();

    Q_INVOKABLE void OnOtpInputFilled(const QString& text);
    Q_INVOKABLE void Button_ChangeEmail();
    Q_INVOKABLE void Button_ResendOtp();
    Q_INVOKABLE void Button_OtpNotReceived();
    Q_INVOKABLE void Button_OtpNotWorking();

signals:
    /// The template is to empty the code's input.
    void otpInputCleared();

protected:
    void Init() override;
};

} // namespace Velmora::Common::UI::Widget
