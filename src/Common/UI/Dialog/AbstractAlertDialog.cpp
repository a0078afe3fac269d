/*
 * Queues alert messages and shows them one by one in a single dialog. The head of the queue is the
 * message on show, and it stays there until `OnDismiss` removes it. Dismissing then either closes
 * the dialog or hides it, builds the next message and has the manager show it again.
 */
#include "Common/UI/Dialog/AbstractAlertDialog.h"

#include "Common/Manager/DialogManager.h"
#include "Common/Util/TransformExtensions.h"
#include "Platform/Core/Log.h"
#include "Platform/Scene/Templates.h"

namespace Velmora::Common::UI::Dialog {

void AbstractAlertDialog::Init(const QString& msg, QQmlComponent* customTemplate,
                               std::function<void()> onClosedCallback, bool blockTaps)
{
    // The message on show is still in the queue, so its text is refused as well.
    if (std::ranges::count(m_initQueue, msg, &InitInfo::Msg) > 0)
        return Log::Info(Format("Alert dialog already queued with message, will not queue another: \"{0}\"", msg));
    m_initQueue.append({msg, customTemplate, std::move(onClosedCallback), blockTaps});
    // A longer queue means that a message is already up; `ShowNextMessage` gets to this one later.
    if (m_initQueue.size() == 1)
        InitInternal(m_initQueue.first());
}

void AbstractAlertDialog::InitInternal(const InitInfo& info)
{
    KeepOnTop = true;
    m_dismissed = false;
    Util::TransformExtensions::DestroyAllChildren(m_container);
    // The `QPointer` is null if the custom template has been destroyed while the message waited,
    // and the default one steps in.
    QQmlComponent* body = info.CustomTemplate ? info.CustomTemplate.data() : m_defaultTemplate;
    m_alertMessageWidget = Instantiate<Widget::AlertMessageWidget>(body, m_container);
    m_alertMessageWidget->Init(info.Msg, [this] { OnDismiss(); });
    if (info.BlockTaps)
        BlockTaps();
}

void AbstractAlertDialog::BlockTaps()
{
    // Must come before the widget is disabled, since only the end of the timed block enables it
    // again.
    if (!m_tapBlocker)
        return;
    m_alertMessageWidget->SetInteractable(false);
    m_tapBlocker->StartTimedBlock([this] { m_alertMessageWidget->SetInteractable(true); });
}

Task<> AbstractAlertDialog::OnDismiss(bool forceClose)
{
    // A second tap on the same message must not take the next one with it.
    if (std::exchange(m_dismissed, true))
        return {};
    // `HideDialog` does nothing while this is set, so it is cleared before closing or moving on.
    KeepOnTop = false;
    if (!m_initQueue.isEmpty()) {
        // The message leaves the queue before its callback runs, so the callback may queue the
        // same text again.
        if (const auto onClosed = m_initQueue.takeFirst().OnClosedCallback)
            onClosed();
    }
    return m_initQueue.isEmpty() ? CloseDialog(forceClose) : ShowNextMessage();
}

Task<> AbstractAlertDialog::ShowNextMessage()
{
    // `m_dismissed` stays true during this wait, so further taps are ignored until `InitInternal`
    // has put up the next message.
    co_await HideDialog();
    InitInternal(m_initQueue.first());
    Manager::DialogManager::Instance()->EnsureDialogShowing();
}

void AbstractAlertDialog::OnDismissFromButton()
{
    OnDismiss();
}

void AbstractAlertDialog::OnBackPressed()
{
    // The back key must not get round the timed block that holds off taps.
    if (!m_tapBlocker || !m_tapBlocker->Blocking())
        OnDismiss();
}

} // namespace Velmora::Common::UI::Dialog

#include "moc_AbstractAlertDialog.cpp"
