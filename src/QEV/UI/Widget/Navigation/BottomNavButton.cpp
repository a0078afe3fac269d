/*
 * Keeps a button's selected flag and animates its icon and caption to match. A click also reports
 * the screen; `SetSelected` changes the look without calling back.
 */
#include "QEV/UI/Widget/Navigation/BottomNavButton.h"

namespace Velmora::QEV::UI::Widget {

void BottomNavButton::Select()
{
    if (m_selected)
        return;
    // Set before the callback, which may select this button again and then finds nothing to do.
    SetSelected(true);
    if (m_selectedAction)
        m_selectedAction(m_screenName);
}

void BottomNavButton::SetSelected(bool selected)
{
    if (m_selected == selected)
        return;
    m_selected = selected;
    TweenButton(selected);
}

void BottomNavButton::SetSelected(Model::ScreenName screenName)
{
    // `None` deselects even a button whose own screen is `None`.
    SetSelected(screenName != Model::ScreenName::None && screenName == m_screenName);
}

void BottomNavButton::TweenButton(bool show)
{
    const auto tween = [this](Observable<double>& value, double to) {
        // The setter holds a reference, so `value` has to be a member that outlives the tween.
        return Tweens::Number(this, value, to, m_tweenTime, [&value](double at) { value = at; });
    };
    m_curSequence.Kill();
    m_curSequence = Tweens::Sequence(this)
                        .Append(tween(m_iconAlpha, show ? 1 : OFF_STATE_ALPHA))
                        .Join(tween(m_captionSize, show ? SelectedCaptionSize : 0))
                        .SetEase(m_tweenEase);
}

} // namespace Velmora::QEV::UI::Widget

#include "moc_BottomNavButton.cpp"
