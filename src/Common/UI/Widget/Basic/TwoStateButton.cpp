/*
 * SetDisplayActive turns the state and the mode into the values that the template draws. A press
 * on the plain button only runs the callback, while the text variant also flips its state.
 */
#include "Common/UI/Widget/Basic/TwoStateButton.h"

namespace Velmora::Common::UI::Widget {

void TwoStateButton::SetDisplayActive(bool active)
{
    m_isActive = active;
    m_imageColor = active || m_mode == Sprite ? m_activeColor : m_inactiveColor;
    m_imageSprite = active || m_mode == Color ? m_activeSprite : m_inactiveSprite;
}

void TwoStateButton::OnButtonPressed()
{
    // Runs a copy, so the callback may replace itself through SetOnPressed.
    if (const auto callback = m_onPressedCallback)
        callback();
}

void TwoStateButtonWithText::SetDisplayActive(bool active)
{
    TwoStateButton::SetDisplayActive(active);
    m_textColor = active ? m_activeTextColor : m_inactiveTextColor;
    m_bold = active && m_boldTextWhenActive;
    // Without the toggle setting, both states have the same border width.
    m_borderWidth = active && m_toggleBorderWhenActive ? 0 : m_inactiveStateImageBorderWidth;
}

void TwoStateButtonWithText::OnButtonPressed()
{
    // Decided first, so that a callback that sets the new state itself is not undone.
    const bool active = !isActive();
    TwoStateButton::OnButtonPressed();
    SetDisplayActive(active);
}

} // namespace Velmora::Common::UI::Widget

#include "moc_TwoStateButton.cpp"
