/*
 * Stores the texts and callbacks of one question. Both buttons then go through Answer, which runs
 * the matching callback, if there is one, and closes the dialog.
 */
#include "Common/UI/Dialog/OkCancelDialog.h"

#include "Platform/Core/Log.h"

namespace Velmora::Common::UI::Dialog {

void OkCancelDialog::Init(const QString& title, const QString& msg, std::function<void()> onOk,
                          std::function<void()> onCancel, bool showCancel, const QString& okText,
                          const QString& cancelText)
{
    m_titleText = title;
    m_messageText = msg;
    m_onOkAction = std::move(onOk);
    m_onCancelAction = std::move(onCancel);
    m_cancelButtonShown = showCancel;
    // Compared with the word "default", so an empty string counts as a text of its own and is
    // applied.
    if (okText != DefaultText)
        setProperty("okButtonText", okText);
    if (cancelText != DefaultText)
        setProperty("cancelButtonText", cancelText);
}

void OkCancelDialog::SetBackgroundColor(QColor color)
{
    if (m_background)
        m_background->setProperty("color", color);
    else
        Log::Error("Attempt to set background color, yet background was null!");
}

void OkCancelDialog::Answer(std::function<void()> action)
{
    // The buttons can still be hit while the dialog fades out.
    if (!IsShowingOrShown())
        return;
    // Runs before the close, so whatever the action opens is requested while this dialog is still
    // up.
    if (action)
        action();
    CloseDialog(true);
}

} // namespace Velmora::Common::UI::Dialog

#include "moc_OkCancelDialog.cpp"
