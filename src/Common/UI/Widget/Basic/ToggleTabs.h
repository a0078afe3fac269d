#pragma once

#include "Platform/Scene/Component.h"

#include <QColor>

namespace Velmora::Common::UI::Widget {

/// One tab of the shared `TabSelector`.
class TabButton : public Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(ToggleTab)
    TEMPLATE_SETTING(QString, label)
    TEMPLATE_SETTING(QColor, selectedTextColor)
    TEMPLATE_SETTING(QColor, deSelectedTextColor)
    TEMPLATE_SETTING(bool, isOn)
    VIEW_STATE(QColor, labelColor)

public:
    using Component::Component;

    void Init(std::function<void(bool)> onToggle);
    bool IsOn() const { return m_isOn; }
    Q_INVOKABLE void SetToggled(bool toggled);

protected:
    void OnCreated() override { ColorLabel(); }

private:
    void ColorLabel() { m_labelColor = m_isOn ? m_selectedTextColor : m_deSelectedTextColor; }

    std::function<void(bool)> m_onToggle;
};

/// A row of tabs of which one is on, each with an action that hears when it goes on or off.
class TabSelector : public Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(ToggleTabSelector)
    /// The parent of the tabs.
    TEMPLATE_PART(QQuickItem*, tabs)

public:
    using Component::Component;

    /// One action for each tab, in their order.
    void Init(const std::vector<std::function<void(bool)>>& selectedActions);

protected:
    void OnCreated() override;

private:
    void TurnOthersOff(const TabButton* chosen);
};

} // namespace Velmora::Common::UI::Widget
