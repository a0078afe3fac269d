/*
 * Signs in with the typed e-mail address and password, one attempt at a time. The button starts a
 * coroutine that puts up a waiting dialog, awaits the sign-in and then either shows the reason for
 * the failure or closes the form and runs the success callback. The waiting dialog is closed last
 * in both cases.
 */
#include "Common/UI/Dialog/Password/PasswordLoginDialog.h"

#include "Common/Manager/CommonNetworkManager.h"
#include "Common/Manager/DialogManager.h"
#include "Common/UI/Dialog/ErrorDialog.h"
#include "Common/UI/Dialog/NetworkCommDialog.h"
#include "Platform/Core/Log.h"
#include "Platform/Scene/Text/Labels.h"

namespace Velmora::Common::UI::Dialog {
namespace {

/// Why the sign-in failed; nothing when it did not.
Task<std::optional<QString>> SignIn(QString email, QString password)
{
    try {
        auto* backend = Manager::CommonNetworkManager::CommonInstance();
        if (backend && co_await backend->LoginAccountAsync(email, password))
            co_return std::nullopt;
        // A missing backend and a refused login both get here, and the handler below logs them and
        // turns them into text like other failures.
        throw std::runtime_error("Unable to sign in. Please try again.");
    } catch (const std::exception& error) {
        Log::Exception(error);
        co_return QString::fromUtf8(error.what());
    }
}

/// No member, because it outlasts the dialog.
Task<> AttemptLogin(QPointer<AbstractDialog> dialog, QString email, QString password, std::function<void()> onSuccess)
{
    // Held weakly, because the waiting dialog may be destroyed before the sign-in ends.
    const QPointer busy = co_await Manager::DialogManager::ForceDialog<NetworkCommDialog>();
    if (busy)
        busy->Init("Logging In...");

    if (const auto failure = co_await SignIn(email, password)) {
        // Queued, the error would wait behind the form, unseen until the user gives up.
        co_await ErrorDialog::Force(Labels::Escape(*failure));
    } else {
        // The close is awaited before onSuccess runs. If the user has already closed the form,
        // onSuccess still runs.
        if (IsAlive(dialog))
            co_await dialog->CloseDialog(true);
        if (onSuccess)
            onSuccess();
    }
    if (IsAlive(busy))
        co_await busy->CloseDialog(true);
}

} // namespace

void PasswordLoginDialog::Init(std::function<void()> onLoginSuccess)
{
    m_loginSuccessAction = std::move(onLoginSuccess);
    m_submitEnabled = false;
    m_errorLabel = QString();
}

void PasswordLoginDialog::OnInputChanged(const QString& email, const QString& password)
{
    m_email = email;
    m_password = password;
    // The e-mail is tested first, so two empty fields give "Missing email!".
    m_errorLabel = email.isEmpty() ? "Missing email!" : password.isEmpty() ? "Missing password!" : "";
    m_submitEnabled = m_errorLabel->isEmpty();
}

void PasswordLoginDialog::Button_AttemptEmailLogin()
{
    // The coroutine gets its own copies, so edits made during the sign-in do not affect it.
    if (m_submitEnabled && m_attempt.IsDone())
        m_attempt = AttemptLogin(this, m_email, m_password, m_loginSuccessAction);
}

} // namespace Velmora::Common::UI::Dialog

#include "moc_PasswordLoginDialog.cpp"
