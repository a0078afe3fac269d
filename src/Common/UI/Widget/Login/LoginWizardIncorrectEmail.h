/*
 * Declares the wizard step for a refused address, with its help texts and a description that is
 * filled from a template at every showing. It overrides showing and hiding to keep the wizard's
 * background in line with itself.
 */
#pragma once

#include "Common/UI/Widget/Login/LoginWizardStep.h"

namespace Velmora::Common::UI::Widget {

/// The step for an address that no account has.
class LoginWizardIncorrectEmail : public LoginWizardStep {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_PART(QString, descriptionTextTemplate)
    TEMPLATE_SETTING(QString, helpTitle)
    TEMPLATE_SETTING(QString, helpInstructions)
    TEMPLATE_SETTING(QString, helpContactPrompt)
    TEMPLATE_SETTING(QString, helpEmailSubject)
    VIEW_STATE(QString, descriptionText)

public:
    using LoginWizardStep::LoginWizardStep;

    void Show() override;
    void Hide() override;

    Q_INVOKABLE void Button_TryAgain();
    Q_INVOKABLE void Button_ForgotEmail();
};

} // namespace Velmora::Common::UI::Widget
