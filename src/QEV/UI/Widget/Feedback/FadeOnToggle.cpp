/*
 * Keeps the wanted state in `m_isOn` and runs at most one fade towards it, stopping the previous
 * one when the direction turns.
 */
#include "QEV/UI/Widget/Feedback/FadeOnToggle.h"

#include "Common/Util/TweenUtils.h"

#include <QQuickItem>

namespace Velmora::QEV::UI::Widget {

void FadeOnToggle::OnCreated()
{
    m_isOn = m_startsOn;
    CanvasGroup()->setVisible(m_isOn);
}

void FadeOnToggle::FadeIn(double fadeTime)
{
    // `exchange` stores the new state and returns the old, so a repeated call leaves a running
    // fade untouched.
    if (std::exchange(m_isOn, true))
        return;
    m_fade.Kill();
    m_fade = Util::TweenUtils::FadeInEnable(CanvasGroup(), fadeTime);
}

void FadeOnToggle::FadeOut(double fadeTime)
{
    if (!std::exchange(m_isOn, false))
        return;
    m_fade.Kill();
    m_fade = Util::TweenUtils::FadeOutDisable(CanvasGroup(), fadeTime);
}

} // namespace Velmora::QEV::UI::Widget

#include "moc_FadeOnToggle.cpp"
