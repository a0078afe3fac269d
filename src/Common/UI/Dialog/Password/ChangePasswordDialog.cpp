/*
 * Compares a new password with its confirmation as the user types and, on submit, sets it on the
 * signed-in user's account. The update runs in a free coroutine that holds the dialog only weakly:
 * a Firebase failure raises an error dialog and leaves this form alone, while success queues a
 * notice and closes the form.
 */
#include "Common/UI/Dialog/Password/ChangePasswordDialog.h"

#include "Common/Manager/CommonNetworkManager.h"
#include "Common/Manager/DialogManager.h"
#include "Common/UI/Dialog/ErrorDialog.h"
#include "Common/UI/Dialog/OkCancelDialog.h"
#include "Platform/Core/Guarded.h"
#include "Platform/Scene/Text/Labels.h"

namespace Velmora::Common::UI::Dialog {
namespace {

/// No member, so that the user learns the outcome even after closing the dialog.
Task<> ChangePassword(QPointer<AbstractDialog> dialog, QString password)
{
    try {
        const auto* backend = Manager::CommonNetworkManager::CommonInstance();
        const auto user = backend ? backend->CurrentUser() : nullptr;
        // Thrown here so that a missing backend or user ends in the same error dialog as a
        // rejected update.
        if (!user)
            throw Firebase::FirebaseException(Firebase::ErrorCode::Unauthenticated, "Nobody is signed in.");
        co_await user->UpdatePassword(password);
    } catch (const Firebase::FirebaseException& error) {
        ErrorDialog::Force("Error while updating passwords: " + Labels::Isolate(Labels::Escape(error.what())));
        co_return;
    }

    if (auto* notice = Manager::DialogManager::QueueDialog<OkCancelDialog>())
        notice->Init("Success", "Password updated successfully!", {}, {}, false);
    // The user may have closed the form during the update, so it is checked again after the wait.
    if (IsAlive(dialog))
        co_await dialog->CloseDialog();
}

} // namespace

void ChangePasswordDialog::Init()
{
    m_submitEnabled = false;
    m_errorLabel = QString();
}

void ChangePasswordDialog::OnInputChanged(const QString& password, const QString& confirmation)
{
    m_password = password;
    // Two empty fields are equal, hence the separate test for emptiness.
    m_submitEnabled = !password.isEmpty() && password == confirmation;
    m_errorLabel = m_submitEnabled ? "" : "Passwords do not match!";
}

void ChangePasswordDialog::Button_SubmitPasswordChange()
{
    if (!m_submitEnabled || m_submitting)
        return;
    m_submitting = true;
    // A Firebase failure is handled inside the coroutine and completes it normally, so the flag
    // drops and the user can try again.
    ChangePassword(this, m_password).Then(Guarded(this, [this] { m_submitting = false; }));
}

} // namespace Velmora::Common::UI::Dialog

#include "moc_ChangePasswordDialog.cpp"
