#include "QEV/UI/Widget/Scrolling/NestedScrollRect.h"

#include "Platform/Scene/Stage.h"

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
    setFiltersChildMouseEvents(parentScroll != nullptr);
    emit interactiveChanged();
}

bool NestedScrollRect::childMouseEventFilter(QQuickItem*, QEvent* event)
{
    // Left to itself, the outer view would take any drag for which it has room.
    const bool pressed = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::TouchBegin;
    if (pressed && IsInteractive() && m_parentScroll && m_parentScroll->IsScrollEnabled()) {
        m_parentScroll->SetScrollEnabled(false);
        connect(
            Stage::Instance(), &Stage::pointerReleased, m_parentScroll,
            [outer = m_parentScroll] { outer->SetScrollEnabled(true); }, Qt::SingleShotConnection);
    }
    return false;
}

bool NestedScrollRect::IsInteractive() const
{
    // A view that takes no drags lets them fall through to the one around it.
    return ScrollView::IsInteractive() && !(m_shouldRouteToParentScroll && m_parentScroll);
}

} // namespace Velmora::QEV::UI::Widget

#include "moc_NestedScrollRect.cpp"
