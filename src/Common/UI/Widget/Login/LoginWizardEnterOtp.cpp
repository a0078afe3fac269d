/*
 * Takes the code from the template and passes it to the wizard once it has its full length.
 * Showing the step rebuilds its texts and clears the input, while `SetInvalid` turns the step,
 * already shown, into its error form. The error background belongs to the wizard, so this step
 * puts it back when it hides or asks for a new code.
 */
#include "Common/UI/Widget/Login/LoginWizardEnterOtp.h"

#include "Common/Manager/DialogManager.h"
#include "Common/UI/Dialog/GetHelpDialog.h"
#include "Common/UI/Widget/Login/LoginWizardController.h"
#include "Platform/Core/Guarded.h"

namespace Velmora::Common::UI::Widget {

void LoginWizardEnterOtp::Init()
{
    m_timeLimitText = m_timeLimitTextTemplate;
    LoginWizardStep::Init();
}

void LoginWizardEnterOtp::Show()
{
    // Comes first because the first showing runs `Init`, which seeds the time text that is filled
    // in below.
    LoginWizardStep::Show();
    // Built from the template again, as the address may have changed since the last showing.
    m_resendOtpTextNormal = WithEmail(m_resendOtpTextNormalTemplate);
    m_timeLimitText = WithTimeLimit(m_timeLimitText);
    m_invalidLayout = false;
    emit otpInputCleared();
}

void LoginWizardEnterOtp::Hide()
{
    // Hidden steps are hidden again with every move, when the background may be another step's.
    if (isVisible())
        m_wizard->SetBackgroundState(LoginWizardController::BackgroundState::Normal);
    // The base call makes the step invisible, so the check above has to precede it.
    LoginWizardStep::Hide();
}

// Has to follow `Show`, which resets `invalidLayout`.
void LoginWizardEnterOtp::SetInvalid()
{
    m_wizard->SetBackgroundState(LoginWizardController::BackgroundState::Error);
    m_resendOtpTextInvalid = WithEmail(m_resendOtpTextInvalidTemplate);
    m_invalidLayout = true;
}

void LoginWizardEnterOtp::OnOtpInputFilled(const QString& text)
{
    // With the default limit of 6, "12345" does nothing and "123456" is submitted.
    if (text.size() == m_characterLimit)
        m_wizard->SubmitOtp(text);
}

void LoginWizardEnterOtp::Button_ChangeEmail()
{
    m_wizard->SetStepEnterEmail();
}

void LoginWizardEnterOtp::Button_ResendOtp()
{
    m_wizard->SendOtpEmail(m_wizard->LastSentEmailAddress());
    m_wizard->SetBackgroundState(LoginWizardController::BackgroundState::Normal);
}

void LoginWizardEnterOtp::Button_OtpNotReceived()
{
    m_wizard->ShowOtpNotReceivedDialog();
}

void LoginWizardEnterOtp::Button_OtpNotWorking()
{
    auto* help = Manager::DialogManager::QueueDialog<Dialog::GetHelpDialog>();
    if (!help)
        return;

    const auto resend = Guarded(this, [this, help] {
        help->CloseDialog(false);
        // The dialog can outlast this step's turn. The wizard disables a step it leaves, and then
        // no new code is requested.
        if (isEnabled())
            Button_ResendOtp();
    });
    help->Init({m_helpTitle,
                m_helpInstructions,
                m_helpContactPrompt,
                m_helpEmailSubject,
                m_helpActionButtonMessage,
                {},
                resend});
}

} // namespace Velmora::Common::UI::Widget

#include "moc_LoginWizardEnterOtp.cpp"
