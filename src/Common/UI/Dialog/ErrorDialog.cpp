/*
 * Gets an error dialog from the dialog manager, either forced or queued, and hands it the message
 * and closing callback.
 */
#include "Common/UI/Dialog/ErrorDialog.h"

#include "Common/Manager/DialogManager.h"

namespace Velmora::Common::UI::Dialog {

using Manager::DialogManager;

// Both parameters are taken by value because the coroutine can suspend at the request, and a
// reference to the caller's string could dangle by then.
Task<> ErrorDialog::Force(QString message, std::function<void()> onClosed)
{
    if (auto* dialog = co_await DialogManager::ForceDialog<ErrorDialog>())
        dialog->Init(message, nullptr, std::move(onClosed));
}

void ErrorDialog::Queue(const QString& message, std::function<void()> onClosed)
{
    if (auto* dialog = DialogManager::QueueDialog<ErrorDialog>())
        dialog->Init(message, nullptr, std::move(onClosed));
}

void ErrorDialog::SetTitle(const QString& title)
{
    if (!title.isEmpty())
        setProperty("titleText", title);
}

} // namespace Velmora::Common::UI::Dialog

#include "moc_ErrorDialog.cpp"
