/*
 * Keeps the latest address with the result of its validation, and hands it to the wizard at most
 * once per showing of the step.
 */
#include "Common/UI/Widget/Login/LoginWizardEnterEmail.h"

#include "Common/UI/Widget/Login/LoginWizardController.h"
#include "Common/Util/ValidationUtils.h"

namespace Velmora::Common::UI::Widget {

void LoginWizardEnterEmail::Show()
{
    LoginWizardStep::Show();
    m_emailSent = false;
}

void LoginWizardEnterEmail::OnEmailFieldUpdated(const QString& text)
{
    m_emailInput = text;
    m_canContinue = Util::ValidationUtils::IsValidEmail(text);
}

void LoginWizardEnterEmail::Button_Continue()
{
    // An invalid address leaves the flag alone, so a later press with a valid one still sends.
    // Once it is set, further presses do nothing until `Show` resets it.
    if (m_canContinue && !std::exchange(m_emailSent, true))
        m_wizard->SendOtpEmail(m_emailInput);
}

} // namespace Velmora::Common::UI::Widget

#include "moc_LoginWizardEnterEmail.cpp"
