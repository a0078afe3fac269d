/*
 * Watches a press from its start and, once it has moved far enough to be a drag, gives it to this
 * view or to the scroll view around it. The choice holds until the pointer is released.
 */
#include "QEV/UI/Widget/Timeline/NestedScrollRectInner.h"

#include "Platform/Scene/Stage.h"

#include <QGuiApplication>
#include <QStyleHints>

namespace Velmora::QEV::UI::Widget {

void NestedScrollRectInner::OnStarted()
{
    // Stops at the nearest scroll view. Without one there is nothing to decide, and events are not
    // filtered.
    for (QQuickItem* above = parentItem(); above && !m_outerScroll; above = above->parentItem())
        m_outerScroll = qobject_cast<ScrollView*>(above);
    setFiltersChildMouseEvents(m_outerScroll != nullptr);
}

bool NestedScrollRectInner::childMouseEventFilter(QQuickItem*, QEvent* event)
{
    if (!event->isPointerEvent())
        return false;
    const auto* pointer = static_cast<QPointerEvent*>(event);
    if (event->type() == QEvent::TouchBegin)
        m_enteringDrag = true;
    else if (event->type() == QEvent::MouseButtonPress)
        m_enteringDrag = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
    else if (m_enteringDrag && (event->type() == QEvent::MouseMove || event->type() == QEvent::TouchUpdate))
        OnDrag(pointer->points().first().scenePosition() - pointer->points().first().scenePressPosition());
    return false;
}

void NestedScrollRectInner::OnDrag(QPointF distance)
{
    // Decided just before either view would take the drag for itself.
    if (distance.manhattanLength() < QGuiApplication::styleHints()->startDragDistance())
        return;
    m_enteringDrag = false;
    // An outer view that is already switched off is left alone, or the release would switch it on.
    if (!m_outerScroll || !m_outerScroll->IsScrollEnabled())
        return;
    // A move of 4 across and 8 down goes to the outer view; equal parts stay here.
    const bool vertical = std::abs(distance.y()) > std::abs(distance.x());
    SetSendToOuter(vertical);
    m_outerScroll->SetScrollEnabled(vertical);
    // Tied to the outer view, which is thus switched on again even if this view is gone by then.
    connect(
        Stage::Instance(), &Stage::pointerReleased, m_outerScroll,
        [self = QPointer(this), outer = m_outerScroll] {
            outer->SetScrollEnabled(true);
            if (self)
                self->SetSendToOuter(false);
        },
        Qt::SingleShotConnection);
}

void NestedScrollRectInner::SetSendToOuter(bool send)
{
    m_sendToOuter = send;
    // IsInteractive depends on the flag.
    emit interactiveChanged();
}

} // namespace Velmora::QEV::UI::Widget

#include "moc_NestedScrollRectInner.cpp"
