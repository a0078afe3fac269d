/*
 * Fades one item's opacity, keeping only the fade made from the settings in `m_thisTween`, which
 * either overload stops before it starts another.
 */
#include "QEV/UI/Widget/FadeIn/CanvasFader.h"

namespace Velmora::QEV::UI::Widget {

void CanvasFader::DoFade(double delay)
{
    m_thisTween = DoFade(m_startAlpha, m_targetAlpha, m_fadeTime, delay, m_ease, [this] { emit completeAction(); });
}

Tween CanvasFader::DoFade(double fromAlpha, double toAlpha, double time, double delay, const QEasingCurve& setEase,
                          std::function<void()> onComplete)
{
    // Runs before the caller stores the new handle, so it stops the earlier fade.
    m_thisTween.Kill();
    return Tweens::Fade(m_canvas, toAlpha, time)
        .From(fromAlpha)
        .SetDelay(delay)
        .SetEase(setEase)
        .OnComplete(std::move(onComplete));
}

} // namespace Velmora::QEV::UI::Widget

#include "moc_CanvasFader.cpp"
