#pragma once

#include "Common/UI/Widget/Basic/ToggleGroup.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Tween.h"

#include <QColor>

namespace Velmora::QEV::UI::Widget {

/// A switch whose look can be moved apart from its value.
class FillHandleToggle : public Component {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_SETTING(QColor, colorActive)
    TEMPLATE_SETTING(QColor, colorInactive)
    /// How far right of the middle the handle is when on, and left of it when off.
    TEMPLATE_SETTING(double, handlePos)
    VIEW_STATE(bool, isOn)
    /// From 0 (off) to 1 (on), and a little beyond while the handle springs.
    VIEW_STATE(double, appearance, 1)
    /// What the switch looks like or is about to, which is what a tap reverses and a screen reader is told.
    VIEW_STATE(bool, looksOn, true)
    VIEW_STATE(bool, interactable, true)

public:
    using Component::Component;

    /// Sets the value, emitting `valueChanged` if that changes it, and moves the look.
    Q_INVOKABLE void Toggle(bool toggled);
    /// A tap. It always emits `valueChanged`, with the opposite of what the user saw.
    Q_INVOKABLE void OnTapped();
    Q_INVOKABLE void SetToggleAppearance(bool isOn);
    void SetInteractable(bool value) { m_interactable = value; }

signals:
    void valueChanged(bool value);

private:
    Tween m_move;
};

/// A row that can be ticked; in a group, one of several.
class ChecklistItemWidget : public Component {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(QString, name)
    VIEW_STATE(bool, isOn)
    VIEW_STATE(bool, exclusive)

public:
    using Component::Component;

    /// The action and the group may be null.
    void Init(const QString& nameText, int index, std::function<void(bool)> injectableToggleAction,
              Common::UI::Widget::ToggleGroup* group);
    int Index() const { return m_index; }

    /// Tells no row's action.
    void SetIsOn(bool isOn);
    Q_INVOKABLE void OnTapped();
    void InvokeToggleOnAction(bool toggleValue);

private:
    int m_index = 0;
    std::function<void(bool)> m_onToggled;
    QPointer<Common::UI::Widget::ToggleGroup> m_group;
};

} // namespace Velmora::QEV::UI::Widget
