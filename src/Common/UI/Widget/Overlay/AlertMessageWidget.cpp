/*
 * Shows a message and runs the caller's callback on dismissal, keeping the keyboard's focus on the
 * primary control whenever the alert can be used.
 */
#include "Common/UI/Widget/Overlay/AlertMessageWidget.h"

namespace Velmora::Common::UI::Widget {

void AlertMessageWidget::Init(const QString& message, std::function<void()> onDismiss)
{
    m_messageText = message;
    m_onDismissPressed = std::move(onDismiss);
    SelectPrimary();
}

void AlertMessageWidget::SetInteractable(bool interactable)
{
    m_interactable = interactable;
    // A disabled button has given up the focus.
    if (interactable)
        SelectPrimary();
}

void AlertMessageWidget::OnDismiss()
{
    // Calls a copy, as the callback may replace the stored one through `Init` or destroy this
    // widget while it runs.
    if (const auto callback = m_onDismissPressed)
        callback();
}

void AlertMessageWidget::SelectPrimary()
{
    if (m_primarySelectable)
        m_primarySelectable->forceActiveFocus();
}

} // namespace Velmora::Common::UI::Widget

#include "moc_AlertMessageWidget.cpp"
