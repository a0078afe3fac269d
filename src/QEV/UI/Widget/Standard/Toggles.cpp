/*
 * Runs an animated switch and a checklist row. The switch keeps its value apart from its look, so
 * that an owner can move the look alone; the row follows its group, if it has one, and calls its
 * action only for taps.
 */
#include "QEV/UI/Widget/Standard/Toggles.h"

namespace Velmora::QEV::UI::Widget {

void FillHandleToggle::Toggle(bool toggled)
{
    const bool changed = toggled != isOn();
    m_isOn = toggled;
    // First, so that a listener that refuses the change can move the look back.
    SetToggleAppearance(toggled);
    if (changed)
        emit valueChanged(toggled);
}

void FillHandleToggle::OnTapped()
{
    // The value may lag behind the look. Taking the look first makes Toggle see a change: with
    // value off and look on, it goes from on to off and emits.
    m_isOn = looksOn();
    Toggle(!looksOn());
}

void FillHandleToggle::SetToggleAppearance(bool isOn)
{
    constexpr double Seconds = 0.4;
    m_looksOn = isOn;
    m_move.Kill();
    // Starts from where the handle is now, so a reversal halfway does not jump.
    m_move = Tweens::Number(this, m_appearance, isOn ? 1 : 0, Seconds, [this](double value) {
                 m_appearance = value;
             }).SetEase(QEasingCurve::InOutBack);
}

void ChecklistItemWidget::Init(const QString& nameText, int index, std::function<void(bool)> injectableToggleAction,
                               Common::UI::Widget::ToggleGroup* group)
{
    m_name = nameText;
    m_index = index;
    m_onToggled = std::move(injectableToggleAction);
    m_group = group;
    m_exclusive = group != nullptr;
    if (group)
        connect(group, &Common::UI::Widget::ToggleGroup::activeChanged, this,
                [this] { m_isOn = m_group && m_group->Active() == this; });
}

void ChecklistItemWidget::SetIsOn(bool isOn)
{
    m_isOn = isOn;
    // Switching off a row that is not the active one must not clear the group's choice.
    if (m_group && (isOn || m_group->Active() == this))
        m_group->SetActive(isOn ? this : nullptr);
}

void ChecklistItemWidget::OnTapped()
{
    // In a group a tap cannot untick the chosen row, only choose another.
    if (m_group && isOn())
        return;
    // Read before SetIsOn, which makes this row the active one.
    auto* previous = m_group ? qobject_cast<ChecklistItemWidget*>(m_group->Active()) : nullptr;
    SetIsOn(!isOn());
    if (previous)
        previous->InvokeToggleOnAction(false);
    InvokeToggleOnAction(isOn());
}

void ChecklistItemWidget::InvokeToggleOnAction(bool toggleValue)
{
    if (const auto action = m_onToggled)
        action(toggleValue);
}

} // namespace Velmora::QEV::UI::Widget

#include "moc_Toggles.cpp"
