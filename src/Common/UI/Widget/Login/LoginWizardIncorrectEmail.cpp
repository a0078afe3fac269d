/*
 * Tells the user which address was refused, and leads back to the address step or to a help
 * dialog. The wizard's error background is switched on with the step and off when the step hides.
 */
#include "Common/UI/Widget/Login/LoginWizardIncorrectEmail.h"

#include "Common/Manager/DialogManager.h"
#include "Common/UI/Dialog/GetHelpDialog.h"
#include "Common/UI/Widget/Login/LoginWizardController.h"

namespace Velmora::Common::UI::Widget {

void LoginWizardIncorrectEmail::Show()
{
    LoginWizardStep::Show();
    m_descriptionText = WithEmail(m_descriptionTextTemplate);
    m_wizard->SetBackgroundState(LoginWizardController::BackgroundState::Error);
}

void LoginWizardIncorrectEmail::Hide()
{
    // Has to be read before the base call clears it. Without the check, hiding a step that is
    // hidden already would reset a background that another step has set.
    if (isVisible())
        m_wizard->SetBackgroundState(LoginWizardController::BackgroundState::Normal);
    LoginWizardStep::Hide();
}

void LoginWizardIncorrectEmail::Button_TryAgain()
{
    m_wizard->SetStepEnterEmail();
}

void LoginWizardIncorrectEmail::Button_ForgotEmail()
{
    if (auto* help = Manager::DialogManager::QueueDialog<Dialog::GetHelpDialog>())
        help->Init({m_helpTitle, m_helpInstructions, m_helpContactPrompt, m_helpEmailSubject});
}

} // namespace Velmora::Common::UI::Widget

#include "moc_LoginWizardIncorrectEmail.cpp"
