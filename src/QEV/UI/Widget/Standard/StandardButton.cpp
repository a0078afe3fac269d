/*
 * Sets up a button's text, colour, action and state from code. Visibility and interactivity are
 * separate: a state changes one of them and leaves the other alone.
 */
#include "QEV/UI/Widget/Standard/StandardButton.h"

#include "Platform/Core/Log.h"

namespace Velmora::QEV::UI::Widget {

using namespace Util;

void StandardButton::Init(const QString& text, std::function<void()> clickAction, std::optional<VelmoraColor> textColor)
{
    setProperty("text", text);
    OnClick = std::move(clickAction);
    if (textColor)
        setProperty("textColor", ColorUtil::SetColor(textColor));
}

void StandardButton::SetState(ObjectState state)
{
    switch (state) {
    case ObjectState::Active:
    case ObjectState::Inactive:
        return setVisible(state == ObjectState::Active);
    case ObjectState::Interactable:
    case ObjectState::Noninteractive:
        m_interactable = state == ObjectState::Interactable;
        // Changes the colour in place, which notifies nobody, hence the signal by hand below.
        m_backgroundColor.setAlphaF(interactable() ? 1 : float(m_offAlpha));
        return emit backgroundColorChanged();
    }
    // Every case above returns, so only a value outside those four gets here.
    Log::Warning(Format("Unhandled object state: {0}", int(state)));
}

void StandardButton::Button_Clicked()
{
    // Runs a copy, because the action may replace `OnClick` while it is running.
    if (const auto action = OnClick)
        action();
}

} // namespace Velmora::QEV::UI::Widget

#include "moc_StandardButton.cpp"
