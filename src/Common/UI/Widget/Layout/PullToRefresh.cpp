/*
 * A drag past the trigger distance shows the icon, and letting go there emits pull while the
 * content glides back to 0.
 */
#include "Common/UI/Widget/Layout/PullToRefresh.h"

#include "Platform/Scene/Templates.h"

#include <cmath>

namespace Velmora::Common::UI::Widget {

void PullToRefresh::OnStarted()
{
    m_initialYPos = m_scrollRect->ContentY();
    // A fling that overshoots the top is no pull.
    connect(m_scrollRect, &ScrollView::valueChanged, this,
            [this] { ShowIcon(m_scrollRect->IsDragging() && HasPassedPoint()); });
    // Otherwise a return that is still running would move the content against the finger.
    connect(m_scrollRect, &ScrollView::dragStarted, this, [this] { m_reset.Kill(); });
    connect(m_scrollRect, &ScrollView::dragEnded, this, &PullToRefresh::OnReleased);
}

bool PullToRefresh::HasPassedPoint() const
{
    // Pulling down makes the position negative: from a start of 0 with a distance of 400, -401
    // counts and -400 does not.
    return IsActive() && m_scrollRect->ContentY() + m_initialYPos < -m_triggerDistance;
}

void PullToRefresh::ShowIcon(bool shown)
{
    if (!shown)
        Destroy(std::exchange(m_refreshIcon, nullptr));
    else if (!m_refreshIcon && m_refreshIconPrefab)
        m_refreshIcon = Instantiate(m_refreshIconPrefab, m_scrollRect->Viewport());
}

void PullToRefresh::OnReleased()
{
    ShowIcon(false);
    if (!HasPassedPoint())
        return;
    // Kept in m_reset so that the next drag can stop it.
    m_reset = Tweens::Number(this, m_scrollRect->ContentY(), 0, m_scrollAnchorResetSpeed,
                             [this](double y) { m_scrollRect->SetContentY(std::round(y)); });
    emit pull();
}

} // namespace Velmora::Common::UI::Widget

#include "moc_PullToRefresh.cpp"
