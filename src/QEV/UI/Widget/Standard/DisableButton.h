#pragma once

#include "Platform/Scene/Component.h"

#include <QColor>

namespace Velmora::QEV::UI::Widget {

/// A button that can be greyed out.
class DisableButton : public Component {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_SETTING(QColor, disabledGreyColor, 200, 200, 200, 128)
    /// While it is false, the template takes no taps and draws its texts and shapes in `disabledGreyColor`.
    VIEW_STATE(bool, interactable, true)

public:
    using Component::Component;

    Q_INVOKABLE void SetButtonState(bool isEnabled);

signals:
    void clicked();
};

} // namespace Velmora::QEV::UI::Widget
