#pragma once

#include "Platform/Scene/Component.h"

namespace Velmora::Common::UI::Widget {

/// The body of an alert: its message, a button that dismisses it and an optional one that offers help.
class AlertMessageWidget : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// The control that takes the keyboard's focus.
    TEMPLATE_SETTING(QQuickItem*, primarySelectable)
    /// Tagged text.
    VIEW_STATE(QString, messageText)
    VIEW_STATE(bool, interactable, true)

public:
    using Component::Component;

    virtual void Init(const QString& message, std::function<void()> onDismiss);
    virtual void SetInteractable(bool interactable);
    Q_INVOKABLE void OnDismiss();

signals:
    void helpPressed();

private:
    void SelectPrimary();

    std::function<void()> m_onDismissPressed;
};

} // namespace Velmora::Common::UI::Widget
