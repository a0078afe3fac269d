#pragma once

#include "Common/UI/Widget/Wizard/AbstractWizardStep.h"

namespace Velmora::Common::UI::Widget {

class LoginWizardController;

/// Base of the sign-in wizard's steps, whose texts may name the address and how long a code lasts.
class LoginWizardStep : public AbstractWizardStep {
    Q_OBJECT
    QML_ANONYMOUS
    Q_MOC_INCLUDE("Common/UI/Widget/Login/LoginWizardController.h")
    TEMPLATE_PART(Velmora::Common::UI::Widget::LoginWizardController*, wizard)
    TEMPLATE_SETTING(QString, emailKey, "$email$")
    TEMPLATE_SETTING(QString, timeKey, "$time$")

public:
    using AbstractWizardStep::AbstractWizardStep;

protected:
    QString WithEmail(QString text) const;
    /// Fills in how long a code lasts where `text` has the placeholder. Callers pass the text as it stands, so that
    /// it is filled once for the life of the step: a text filled already has no placeholder left.
    QString WithTimeLimit(QString text) const;
};

} // namespace Velmora::Common::UI::Widget
