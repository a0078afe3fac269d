#pragma once

#include "Platform/Scene/Component.h"

#include <QColor>

namespace Velmora::Common::UI::Widget {

/// A button with an active and an inactive look, which differ in their colour or in their icon.
class TwoStateButton : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    enum Mode { Color, Sprite };
    Q_ENUM(Mode)

private:
    TEMPLATE_SETTING(Mode, mode, Color)
    TEMPLATE_SETTING(QColor, activeColor)
    TEMPLATE_SETTING(QColor, inactiveColor)
    /// Icon names. `Color` mode always shows the active one, as `Sprite` mode always uses the active colour.
    TEMPLATE_SETTING(QString, activeSprite)
    TEMPLATE_SETTING(QString, inactiveSprite)
    VIEW_STATE(bool, isActive)
    VIEW_STATE(QColor, imageColor)
    VIEW_STATE(QString, imageSprite)

public:
    using Component::Component;

    void SetOnPressed(std::function<void()> onPressed) { m_onPressedCallback = std::move(onPressed); }
    Q_INVOKABLE virtual void SetDisplayActive(bool active);
    Q_INVOKABLE virtual void OnButtonPressed();

protected:
    void OnCreated() override { SetDisplayActive(isActive()); }

private:
    std::function<void()> m_onPressedCallback;
};

/// A two-state button with a label, which changes its state by itself when it is pressed.
class TwoStateButtonWithText : public TwoStateButton {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_SETTING(QString, text)
    TEMPLATE_SETTING(QColor, activeTextColor)
    TEMPLATE_SETTING(QColor, inactiveTextColor)
    TEMPLATE_SETTING(bool, boldTextWhenActive)
    /// Whether the active shape is filled, and only the inactive one an outline.
    TEMPLATE_SETTING(bool, toggleBorderWhenActive)
    TEMPLATE_SETTING(double, inactiveStateImageBorderWidth)
    VIEW_STATE(QColor, textColor)
    VIEW_STATE(bool, bold)
    VIEW_STATE(double, borderWidth)

public:
    using TwoStateButton::TwoStateButton;

    QString Text() const { return m_text; }
    void SetText(const QString& text) { setProperty("text", text); }

    void SetDisplayActive(bool active) override;
    void OnButtonPressed() override;
};

} // namespace Velmora::Common::UI::Widget
