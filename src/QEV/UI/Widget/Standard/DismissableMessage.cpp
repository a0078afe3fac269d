/*
 * Fades a pressed message out and then reports its dismissal; further presses during the fade are
 * ignored, so it is reported once.
 */
#include "QEV/UI/Widget/Standard/DismissableMessage.h"

#include "Common/Util/TweenUtils.h"

namespace Velmora::QEV::UI::Widget {

void DismissableMessage::OnPointerDown()
{
    constexpr double FadeSeconds = 1;
    if (!m_canvasGroup)
        setVisible(false);
    else if (!m_fade.IsActive())
        m_fade = Util::TweenUtils::FadeOutDisable(m_canvasGroup, FadeSeconds, [this] { emit dismissedEvent(); });
}

} // namespace Velmora::QEV::UI::Widget

#include "moc_DismissableMessage.cpp"
