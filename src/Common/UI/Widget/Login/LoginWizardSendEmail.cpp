/*
 * Requests the code by e-mail and turns the answer into one of three outcomes. Success swaps the
 * sending layout for the sent one, an unknown address moves the wizard to its step for that, and
 * any other failure returns to the address step with an error dialog. The user goes on from the
 * sent layout by hand.
 */
#include "Common/UI/Widget/Login/LoginWizardSendEmail.h"

#include "Common/Manager/CommonNetworkManager.h"
#include "Common/UI/Widget/Login/LoginWizardController.h"
#include "Common/Util/TweenUtils.h"
#include "Platform/Scene/Text/Labels.h"

namespace TweenUtils = Velmora::QEV::Util::TweenUtils;

namespace Velmora::Common::UI::Widget {

void LoginWizardSendEmail::Init()
{
    m_timeLimitText = m_timeLimitTextTemplate;
    LoginWizardStep::Init();
}

void LoginWizardSendEmail::Show()
{
    LoginWizardStep::Show();
    m_loader->ForceHide();
}

// The address is taken by value: the coroutine outlives the caller's expression, and a reference
// could dangle once it suspends.
Task<> LoginWizardSendEmail::SendOtpEmail(QString email)
{
    // Instant, so that a sent layout left from an earlier request does not fade out in view.
    SetLayout(Layout::Sending, true);
    const auto [success, error] = co_await Manager::CommonNetworkManager::CommonInstance()->RequestOtpEmail(email);
    if (success) {
        // The texts are filled before their layout starts to fade in.
        SetDynamicTextOnSent();
        SetLayout(Layout::EmailSent, false);
        FocusPrimarySelectable();
    } else if (error && error->errorType == LoginWizardController::NotFoundError) {
        m_wizard->SetStepIncorrectEmail();
    } else {
        ReportFailure(error ? error->errorMessage : std::nullopt);
    }
}

void LoginWizardSendEmail::ReportFailure(const std::optional<QString>& reason)
{
    // The step changes before the dialog opens, so that the address step is the visible one when
    // the dialog gives the keyboard back.
    m_wizard->SetStepEnterEmail();
    LoginWizardController::ShowError(reason ? "We encountered a problem sending the email: "
                                                  + Labels::Isolate(Labels::Escape(*reason))
                                            : "We encountered a problem sending the email. If the problem persists, "
                                              "please reach out to your center director for help");
}

void LoginWizardSendEmail::SetLayout(Layout layout, bool instant)
{
    const bool sent = layout == Layout::EmailSent;
    m_loader->SetSuccess(sent);

    QQuickItem* shown = sent ? m_sentLayoutCv : m_sendingLayoutCv;
    QQuickItem* hidden = sent ? m_sendingLayoutCv : m_sentLayoutCv;
    // Fades from an earlier call would otherwise go on working against the new ones.
    Tweens::Kill(shown);
    Tweens::Kill(hidden);
    for (const Tween& fade :
         {TweenUtils::FadeInEnable(shown, m_layoutFadeTime), TweenUtils::FadeOutDisable(hidden, m_layoutFadeTime)}) {
        fade.SetEase(m_easeMethod);
        // Jumps to the end state, so the layouts change without a visible fade.
        if (instant)
            fade.Complete();
    }
}

void LoginWizardSendEmail::SetDynamicTextOnSent()
{
    m_emailSentText = WithEmail(m_emailSentTextTemplate);
    m_timeLimitText = WithTimeLimit(m_timeLimitText);
}

void LoginWizardSendEmail::Button_Continue()
{
    m_wizard->NextStep(WizardController::TransitionOption::Swipe);
}

void LoginWizardSendEmail::Button_OtpNotReceived()
{
    m_wizard->ShowOtpNotReceivedDialog();
}

} // namespace Velmora::Common::UI::Widget

#include "moc_LoginWizardSendEmail.cpp"
