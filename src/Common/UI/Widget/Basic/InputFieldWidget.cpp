/*
 * Recolours the field and raises or lowers its label as text, focus and validity change. The
 * change handlers update the flags and then call ApplyColors, which derives the colours from them.
 */
#include "Common/UI/Widget/Basic/InputFieldWidget.h"

#include <QQmlProperty>

namespace Velmora::Common::UI::Widget {

void InputFieldWidget::SetInputValidator(std::function<bool(const QString&)> validator)
{
    // The text already present is not checked here; the validator first runs at the next change.
    m_inputValidator = std::move(validator);
}

void InputFieldWidget::OnCreated()
{
    // Connected by property name, because the field is known here only as a QQuickItem, which has
    // no text signal of its own.
    QQmlProperty(m_inputField, "text").connectNotifySignal(this, SLOT(OnValueChanged()));
    connect(m_inputField, &QQuickItem::activeFocusChanged, this, &InputFieldWidget::OnSelectionChanged);
    m_bShow = !Text().isEmpty();
    ApplyColors();
}

void InputFieldWidget::OnEnabled()
{
    if (!Text().trimmed().isEmpty())
        m_bShow = true;
}

void InputFieldWidget::OnValueChanged()
{
    // Only raises the label. Clearing a focused field leaves it up until the focus goes.
    if (!Text().isEmpty())
        m_bShow = true;
    if (m_inputValidator)
        m_isValidState = m_inputValidator(Text());
    ApplyColors();
}

void InputFieldWidget::OnSelectionChanged(bool selected)
{
    m_selected = selected;
    m_bShow = selected || !Text().isEmpty();
    ApplyColors();
}

void InputFieldWidget::ApplyColors()
{
    // Invalid text takes precedence over focus.
    m_outlineColor = !m_isValidState ? m_invalidColor : m_selected ? m_selectedOutlineColor : m_defaultOutlineColor;
    m_placeholderColor = m_isValidState ? m_defaultPlaceholderTextColor : m_invalidColor;
    m_inputTextColor = m_isValidState ? m_defaultInputTextColor : m_invalidColor;
}

} // namespace Velmora::Common::UI::Widget

#include "moc_InputFieldWidget.cpp"
