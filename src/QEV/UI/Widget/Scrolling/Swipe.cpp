/*
 * Keeps the latest offset of a drag along one axis and, at its end, reports the direction if it
 * went far enough.
 */
#include "QEV/UI/Widget/Scrolling/Swipe.h"

#include "Platform/Device/Display.h"

namespace Velmora::QEV::UI::Widget {

void Swipe::OnBeginDrag()
{
    m_totalDelta = 0;
}

void Swipe::OnDrag(QPointF translation)
{
    // Horizontal wins if both axes are set.
    if (m_swipeEnabled)
        m_totalDelta = m_horizontal ? translation.x() : m_vertical ? -translation.y() : 0;
}

void Swipe::OnEndDrag()
{
    // Read each time, since a window can be resized.
    const double screenWidth = Device::Display::Instance().SafeArea().width();
    const double delta = std::exchange(m_totalDelta, 0);
    // An offset of -300 on a width of 1000 is a share of 0.3 and reports true.
    if (m_swipeEnabled && m_onSwipe && delta != 0 && std::abs(delta / screenWidth) >= m_swipeThreshold)
        m_onSwipe(delta < 0);
}

} // namespace Velmora::QEV::UI::Widget

#include "moc_Swipe.cpp"
