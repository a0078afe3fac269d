/*
 * Declares the step that waits for the backend between the address and the code. It holds two
 * layouts, one for sending and one for sent, and a loader that follows them. `SendOtpEmail` drives
 * both, and the template's buttons lead onwards from there.
 */
#pragma once

#include "Common/UI/Widget/Loader/SuccessLoader.h"
#include "Common/UI/Widget/Login/LoginWizardStep.h"
#include "Platform/Async/Task.h"
#include <QEasingCurve>

namespace Velmora::Common::UI::Widget {

/// The step that asks the backend for a code, and confirms that it was sent.
class LoginWizardSendEmail : public LoginWizardStep {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_PART(QQuickItem*, sendingLayoutCv)
    TEMPLATE_PART(QQuickItem*, sentLayoutCv)
    TEMPLATE_PART(Velmora::Common::UI::Widget::SuccessLoader*, loader)
    TEMPLATE_PART(QString, emailSentTextTemplate)
    TEMPLATE_PART(QString, timeLimitTextTemplate)
    TEMPLATE_SETTING(double, layoutFadeTime, 0.25)
    TEMPLATE_SETTING(QEasingCurve, easeMethod, QEasingCurve::InOutCubic)
    VIEW_STATE(QString, emailSentText)
    VIEW_STATE(QString, timeLimitText)

public:
    enum class Layout { Sending, EmailSent };

    using LoginWizardStep::LoginWizardStep;

    void Show() override;
    // Expects a step that has been shown: the first showing seeds `timeLimitText`, which is filled
    // when the code is sent.
    Task<> SendOtpEmail(QString email);

    Q_INVOKABLE void Button_Continue();
    Q_INVOKABLE void Button_OtpNotReceived();

protected:
    void Init() override;

private:
    // With `instant`, both fades are completed at once.
    void SetLayout(Layout layout, bool instant);
    void SetDynamicTextOnSent();
    void ReportFailure(const std::optional<QString>& reason);
};

} // namespace Velmora::Common::UI::Widget
