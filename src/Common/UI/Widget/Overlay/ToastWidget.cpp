/*
 * Shows a toast for 5 or 3 seconds, depending on its length, and then destroys it.
 */
#include "Common/UI/Widget/Overlay/ToastWidget.h"

#include "Platform/Async/Waits.h"

namespace Velmora::Common::UI::Widget {

void ToastWidget::Init(const Toast& toastItem)
{
    m_bodyLabel = toastItem.bodyText;
    m_length = toastItem.length;
    m_bShow = true;
    // With an animator the template starts the wait and later the cleanup; otherwise both happen
    // from here.
    if (!m_toastAnimator)
        WaitToClose();
}

Task<> ToastWidget::WaitToClose()
{
    co_await WaitSeconds(m_length == ToastLength::Long ? LongWait : NormalWait);
    m_bShow = false;
    if (!m_toastAnimator)
        Cleanup();
}

void ToastWidget::Cleanup()
{
    Destroy(this);
}

} // namespace Velmora::Common::UI::Widget

#include "moc_ToastWidget.cpp"
