/*
 * Animates a bar's `reveal` and tracks which way it is heading, so that repeated requests do not
 * restart the slide.
 */
#include "QEV/UI/Widget/Navigation/SlidingBar.h"

namespace Velmora::QEV::UI::Widget {

void SlidingBar::DoSlide(bool show)
{
    // Relies on the order of the enum: `Shown` and `Showing` come before the two hiding states.
    if (show == (m_showState <= ShowState::Showing))
        return;
    m_showState = show ? ShowState::Showing : ShowState::Hiding;
    m_curMoveTween.Kill();
    m_curMoveTween = Tweens::Number(this, m_reveal, show ? 1 : 0, m_moveDuration, [this](double at) { m_reveal = at; })
                         .SetEase(m_moveEase)
                         .OnComplete([this, show] { m_showState = show ? ShowState::Shown : ShowState::Hidden; });
}

} // namespace Velmora::QEV::UI::Widget

#include "moc_SlidingBar.cpp"
