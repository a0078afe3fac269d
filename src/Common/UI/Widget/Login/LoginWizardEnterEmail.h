/*
 * Declares the wizard step whose template reports each edit of the address and the press that
 * continues, and reads back whether continuing is possible.
 */
#pragma once

#include "Common/UI/Widget/Login/LoginWizardStep.h"

namespace Velmora::Common::UI::Widget {

/// The step that asks for the e-mail address.
class LoginWizardEnterEmail : public LoginWizardStep {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(bool, canContinue)

public:
    using LoginWizardStep::LoginWizardStep;

    void Show() override;

    Q_INVOKABLE void OnEmailFieldUpdated(const QString& text);
    Q_INVOKABLE void Button_Continue();

private:
    QString m_emailInput;
    // Set by the first accepted press, cleared by `Show`.
    bool m_emailSent = false;
};

} // namespace Velmora::Common::UI::Widget
