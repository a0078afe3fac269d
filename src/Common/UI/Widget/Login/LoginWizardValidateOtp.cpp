/*
 * Submits the code together with the address it was sent to, and shows the progress in a loader
 * and a status label. An accepted code leads to the welcome and the optional login transition. A
 * refused one returns to the code step in its error form, with a dialog on top unless the backend
 * reported `resource_not_found`. Exceptions from the sign-in are turned into ordinary errors
 * first, so there is one path for failures.
 */
#include "Common/UI/Widget/Login/LoginWizardValidateOtp.h"

#include "Common/Manager/CommonNetworkManager.h"
#include "Common/UI/Widget/Login/LoginWizardController.h"
#include "Common/Util/TweenUtils.h"
#include "Platform/Core/Log.h"
#include "Platform/Scene/Text/Labels.h"
#include <QScopeGuard>

using namespace Velmora::Common::Manager;
namespace TweenUtils = Velmora::QEV::Util::TweenUtils;

namespace Velmora::Common::UI::Widget {

namespace {

/// A sign-in that throws is one more error for the wizard to show.
Task<CloudResult<bool>> AttemptLogin(QString email, QString otp)
{
    try {
        co_return co_await CommonNetworkManager::CommonInstance()->AttemptOtpLogin(email, otp);
    } catch (const std::exception& failure) {
        Log::Exception(failure);
        // Without an error type this never equals `NotFoundError`, so the message reaches the
        // dialog.
        co_return {false, CloudFunctionError{std::nullopt, "Please request a new code and try again."}};
    }
}

} // namespace

void LoginWizardValidateOtp::Show()
{
    LoginWizardStep::Show();
    m_loader->ForceHide();
}

Task<> LoginWizardValidateOtp::ValidateOtp(QString otp)
{
    ShowValidating();
    LoginWizardController::SetAwaitingLogin(true);
    // Runs on every way out, an exception included. As `Welcome` is awaited below, the flag stays
    // set until the transition has ended.
    const auto stopAwaiting = qScopeGuard([] { LoginWizardController::SetAwaitingLogin(false); });

    const auto [success, error] = co_await AttemptLogin(m_wizard->LastSentEmailAddress(), otp);
    if (success)
        co_await Welcome();
    else
        m_wizard->SetStepEnterOtpInvalid();

    // A wrong or expired code is already shown by the code step itself. The dialog comes after the
    // step change, so that the keyboard returns to the step then visible.
    if (error && error->errorType != LoginWizardController::NotFoundError)
        LoginWizardController::ShowError("Encountered an unexpected error when validating the PIN. "
                                         + Labels::Escape(error->errorMessage.value_or(QString())));
}

void LoginWizardValidateOtp::ShowValidating()
{
    // A fade cut off halfway would leave the label partly transparent, hence the opacity is set
    // after it is stopped.
    Tweens::Kill(m_statusLabel);
    m_statusLabel->setOpacity(1);
    m_statusText = m_validatingMessage;
    m_loader->SetSuccess(false);
}

Task<> LoginWizardValidateOtp::Welcome()
{
    m_loader->SetSuccess(true);
    TweenUtils::FadeReplace(m_statusLabel, m_textFadeDuration, {m_easeMethod, 0, {}},
                            [this] { m_statusText = m_validMessage; });
    // Without a transition the check below follows at once.
    if (m_loginTransition)
        co_await m_loginTransition->LoginCompleteTransition();

    // The profile could not be loaded, and the backend manager has said so.
    if (!CommonNetworkManager::CommonInstance()->CurrentUser())
        m_wizard->SetStepEnterEmail();
}

} // namespace Velmora::Common::UI::Widget

#include "moc_LoginWizardValidateOtp.cpp"
