/*
 * Runs a sign-in by e-mailed code as a series of steps: each method makes one step current and,
 * where needed, hands it the data to work on. Ordinary progress swipes, while a rejected address
 * or code fades in.
 */
#include "Common/UI/Widget/Login/LoginWizardController.h"

#include "Common/Event/Events.h"
#include "Common/Manager/DialogManager.h"
#include "Common/Manager/EventManager.h"
#include "Common/UI/Dialog/ErrorDialog.h"
#include "Common/UI/Dialog/GetHelpDialog.h"
#include "Platform/Core/AppStatic.h"
#include "Platform/Scene/Tween.h"

namespace Velmora::Common::UI::Widget {

namespace {
// Lives outside the class, so all controllers share one flag.
AppStatic<bool> awaitingLogin;
} // namespace

bool LoginWizardController::AwaitingLogin()
{
    return *awaitingLogin;
}

void LoginWizardController::SetAwaitingLogin(bool awaiting)
{
    *awaitingLogin = awaiting;
}

void LoginWizardController::ShowError(const QString& message)
{
    Dialog::ErrorDialog::Force(message, [] { Manager::EventManager::Publish(Event::LoginDialogClosedEvent()); });
}

void LoginWizardController::SendOtpEmail(const QString& email)
{
    // Kept because the help dialog names this address later.
    m_lastSentEmailAddress = email.trimmed();
    // Made current before the work starts, so that a step change caused by the result is not
    // overridden by this one.
    SetStep(m_sendEmailStep, TransitionOption::Swipe);
    m_sendEmailStep->SendOtpEmail(m_lastSentEmailAddress);
}

void LoginWizardController::SubmitOtp(const QString& otp)
{
    SetStep(m_validateOtpStep, TransitionOption::Swipe);
    m_validateOtpStep->ValidateOtp(otp);
}

void LoginWizardController::SetStepEnterEmail()
{
    SetStep(m_enterEmailStep, TransitionOption::Swipe);
    // Clears an error colour that may still be showing.
    SetBackgroundState(BackgroundState::Normal);
}

void LoginWizardController::SetStepIncorrectEmail()
{
    SetStep(m_incorrectEmailStep, TransitionOption::Fade);
}

void LoginWizardController::SetStepEnterOtpInvalid()
{
    SetStep(m_enterOtpStep, TransitionOption::Fade);
    m_enterOtpStep->SetInvalid();
}

void LoginWizardController::ShowOtpNotReceivedDialog()
{
    // Works on a copy, since replace changes the string in place and the placeholder is needed the
    // next time.
    const QString instructions = QString(m_helpNoOtpInstructionsBase).replace("$email$", m_lastSentEmailAddress);
    if (auto* help = Manager::DialogManager::QueueDialog<Dialog::GetHelpDialog>())
        help->Init({m_helpNoOtpTitle, instructions, m_helpNoOtpContactPrompt, m_helpNoOtpEmailSubject});
}

void LoginWizardController::SetBackgroundState(BackgroundState state)
{
    // An earlier fade still running would compete for the same colour.
    Tweens::Kill(m_background);
    Tweens::Property(m_background, "color", state == BackgroundState::Error ? m_errorBgColor : m_normalBgColor,
                     m_bgFadeTime);
}

} // namespace Velmora::Common::UI::Widget

#include "moc_LoginWizardController.cpp"
