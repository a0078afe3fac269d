/*
 * Fades a screen's canvas group and reports the end to the parent screen. One tween is held at a
 * time, and without a canvas group the end is reported at once.
 */
#include "Common/UI/Behavior/ShowHide/ScreenShowHide.h"

#include "Common/UI/Screen/AbstractScreen.h"

namespace Velmora::Common::UI::Behavior {

void AbstractScreenShowHide::ReportEnd(bool shown) const
{
    if (auto* screen = qobject_cast<Screen::AbstractScreen*>(parent()))
        shown ? screen->OnFinishedShowing() : screen->OnFinishedHiding();
}

void ScreenFadeShowHide::Fade(bool show)
{
    m_curTween.Kill();
    if (!m_canvasGroup)
        return ReportEnd(show);
    // Showing starts from transparent, while hiding goes on from the current opacity.
    if (show)
        m_canvasGroup->setOpacity(0);
    m_curTween = Tweens::Fade(m_canvasGroup, show ? 1 : 0, m_fadeTime).SetEase(m_fadeEase).OnComplete([this, show] {
        ReportEnd(show);
    });
}

} // namespace Velmora::Common::UI::Behavior

#include "moc_ScreenShowHide.cpp"
