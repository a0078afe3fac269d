#include "QEV/UI/Widget/Scrolling/NestedScrollRect.h"

namespace Velmora::QEV::UI::Widget {

void NestedScrollRect::SetShouldRouteToParentScroll(bool route)
{
    if (route == m_shouldRouteToParentScroll)
        return;
    if (route)
        CancelDrag();
    else if (m_parentScroll && m_parentScroll->IsDragging())
        m_parentScroll->CancelDrag();
    m_shouldRouteToParentScroll = route;
    emit interactiveChanged();
}

void NestedScrollRect::SetParentScroll(ScrollView* parentScroll)
{
    m_parentScroll = parentScroll;
    emit interactiveChanged();
}

bool NestedScrollRect::IsInteractive() const
{
    // A view that takes no drags lets them fall through to the one around it.
    return ScrollView::IsInteractive() && !(m_shouldRouteToParentScroll && m_parentScroll);
}

} // namespace Velmora::QEV::UI::Widget

#include "moc_NestedScrollRect.cpp"
