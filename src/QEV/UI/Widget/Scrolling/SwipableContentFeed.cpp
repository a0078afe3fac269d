#include "QEV/UI/Widget/Scrolling/SwipableContentFeed.h"

namespace Velmora::QEV::UI::Widget {

void SwipableContentFeed::Init(std::function<void()> onScrollTopOut, std::function<void(bool)> onSwipe,
                               ScrollView* parentScroll)
{
    m_scroll->SetParentScroll(parentScroll);
    m_onScrollTopOut = std::move(onScrollTopOut);
    m_swipe->Init(std::move(onSwipe));
}

void SwipableContentFeed::OnCreated()
{
    m_lastScrollYPos = m_scroll->VerticalNormalizedPosition();
    connect(m_scroll, &ScrollView::valueChanged, this, &SwipableContentFeed::OnContentScrollValueChanged);
}

void SwipableContentFeed::OnShow()
{
    if (m_shown)
        return;
    m_shown = m_showOnce;
    emit show();
}

void SwipableContentFeed::ToggleRouteToParent(bool toggled)
{
    if (toggled == m_scroll->ShouldRouteToParentScroll())
        return;
    m_scroll->SetShouldRouteToParentScroll(toggled);
    m_swipe->SetSwipeEnabled(!toggled);
}

void SwipableContentFeed::ToggleEnabled(bool toggled)
{
    m_scroll->SetScrollEnabled(toggled);
    m_swipe->SetSwipeEnabled(toggled);
}

void SwipableContentFeed::OnContentScrollValueChanged(QPointF newPos)
{
    constexpr double LeastMove = 0.01;
    const double moved = newPos.y() - m_lastScrollYPos;
    if (std::abs(moved) < LeastMove)
        return;
    // The view is put back to its top below, so that is the position to remember.
    m_lastScrollYPos = std::min(newPos.y(), 1.0);
    // A page that fits springs back to its top after every push upwards, which is no pull.
    const bool springsBack = m_scroll->ContentHeight() <= m_scroll->ViewportHeight() && !m_scroll->IsDragging();
    if (moved < 0 || newPos.y() < 1 || springsBack)
        return;
    m_scroll->CancelDrag();
    m_scroll->SetVerticalNormalizedPosition(1);
    if (m_onScrollTopOut)
        m_onScrollTopOut();
}

} // namespace Velmora::QEV::UI::Widget

#include "moc_SwipableContentFeed.cpp"
