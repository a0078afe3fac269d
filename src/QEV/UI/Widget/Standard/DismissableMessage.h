#pragma once

#include "Platform/Scene/Component.h"
#include "Platform/Scene/Tween.h"

namespace Velmora::QEV::UI::Widget {

/// A message that fades away when it is pressed.
class DismissableMessage : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// What fades. Without it the message vanishes at once, and tells nobody.
    TEMPLATE_SETTING(QQuickItem*, canvasGroup)

public:
    using Component::Component;

    Q_INVOKABLE void OnPointerDown();

signals:
    void dismissedEvent();

private:
    Tween m_fade;
};

} // namespace Velmora::QEV::UI::Widget
