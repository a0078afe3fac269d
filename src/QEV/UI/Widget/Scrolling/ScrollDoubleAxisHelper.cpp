/*
 * Takes the running total of a drag, scrolls by the step along its larger axis, and on release
 * tweens the chosen axes to 0.
 */
#include "QEV/UI/Widget/Scrolling/ScrollDoubleAxisHelper.h"

#include "Platform/Scene/Tween.h"

namespace Velmora::QEV::UI::Widget {

void ScrollDoubleAxisHelper::OnDrag(QPointF translation)
{
    // Totals of (10, 2) and then (14, 3) make a step of (4, 1), which scrolls by (-4, 0).
    const QPointF step = translation - std::exchange(m_translation, translation);
    const double dx = std::abs(step.x());
    const double dy = std::abs(step.y());
    if (m_scroll->IsScrollEnabled())
        m_scroll->ScrollBy({dy < dx ? -step.x() : 0, dx < dy ? -step.y() : 0});
}

void ScrollDoubleAxisHelper::OnEndDrag()
{
    m_translation = {};
    if (m_snapBackHorizontal)
        Tweens::Property(m_scroll, "horizontalNormalizedPosition", 0.0, SNAPBACK_TIME);
    if (m_snapBackVertical)
        Tweens::Property(m_scroll, "verticalNormalizedPosition", 0.0, SNAPBACK_TIME);
}

} // namespace Velmora::QEV::UI::Widget

#include "moc_ScrollDoubleAxisHelper.cpp"
