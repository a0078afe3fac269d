/*
 * Sends the view to its top, position 1, or its bottom, position 0, with one tween at a time.
 */
#include "QEV/UI/Widget/Scrolling/AutoCompletingScrollRect.h"

namespace Velmora::QEV::UI::Widget {

bool AutoCompletingScrollRect::OnScroll(QPointF distance)
{
    const bool toTop = distance.y() < 0;
    // Within 0.01 of the target, no new glide starts and no arrival is signalled again.
    const bool isThere = std::abs(VerticalNormalizedPosition() - (toTop ? 1 : 0)) < 0.01;
    if (distance.y() != 0 && !isThere && !m_curTween.IsActive())
        Glide(toTop);
    // Also true for scrolling during a running glide, which is not restarted.
    return m_curTween.IsActive();
}

void AutoCompletingScrollRect::Glide(bool toTop)
{
    // Two glides would both set the position.
    m_curTween.Kill();
    m_curTween = Tweens::Number(this, VerticalNormalizedPosition(), toTop ? 1 : 0, m_scrollTweenTime,
                                [this](double position) { SetVerticalNormalizedPosition(position); })
                     .SetEase(m_scrollEase)
                     .OnStart([this] { emit beginTween(); })
                     .OnComplete([this, toTop] { toTop ? emit reachedTop() : emit reachedBottom(); });
}

} // namespace Velmora::QEV::UI::Widget

#include "moc_AutoCompletingScrollRect.cpp"
