#pragma once

#include "Platform/Scene/Component.h"

#include <QColor>

namespace Velmora::Common::UI::Widget {

/// A text field with a floating label, coloured by its focus and by whether its text is valid.
class InputFieldWidget : public Component {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_PART(QQuickItem*, inputField)
    TEMPLATE_SETTING(QColor, selectedOutlineColor)
    TEMPLATE_SETTING(QColor, invalidColor)
    TEMPLATE_SETTING(QColor, defaultOutlineColor)
    TEMPLATE_SETTING(QColor, defaultPlaceholderTextColor)
    TEMPLATE_SETTING(QColor, defaultInputTextColor)
    VIEW_STATE(QColor, outlineColor)
    VIEW_STATE(QColor, placeholderColor)
    VIEW_STATE(QColor, inputTextColor)
    /// Whether the label is raised.
    VIEW_STATE(bool, bShow)

public:
    using Component::Component;

    /// Asked on every change of the text.
    void SetInputValidator(std::function<bool(const QString&)> validator);

    QString Text() const { return m_inputField->property("text").toString(); }
    void SetText(const QString& text) { m_inputField->setProperty("text", text); }

protected:
    void OnCreated() override;
    void OnEnabled() override;

private slots:
    void OnValueChanged();

private:
    void OnSelectionChanged(bool selected);
    void ApplyColors();

    std::function<bool(const QString&)> m_inputValidator;
    bool m_isValidState = true;
    bool m_selected = false;
};

} // namespace Velmora::Common::UI::Widget
