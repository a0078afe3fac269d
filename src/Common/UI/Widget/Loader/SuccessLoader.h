#pragma once

#include "Platform/Scene/Component.h"

#include <QEasingCurve>
#include <optional>

namespace Velmora::Common::UI::Widget {

/// A spinner that turns into a tick, and back.
class SuccessLoader : public Component {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_PART(QQuickItem*, loader)
    TEMPLATE_PART(QQuickItem*, successIcon)
    TEMPLATE_SETTING(double, fadeInDuration, 0.5)
    TEMPLATE_SETTING(double, fadeOutDuration, 0.5)
    TEMPLATE_SETTING(double, normalScale, 1)
    TEMPLATE_SETTING(QEasingCurve, easeMethod, QEasingCurve::InOutCubic)

public:
    using Component::Component;

    Q_INVOKABLE void SetSuccess(bool success);
    /// Shows that state at once, without recording it.
    Q_INVOKABLE void ForceState(bool success);
    Q_INVOKABLE void ForceHide();

    /// Both animate the picture of the recorded state.
    void Show();
    void Hide();

private:
    QQuickItem* Picture(bool success) const { return success ? m_successIcon : m_loader; }
    void Animate(QQuickItem* picture, bool shown);

    std::optional<bool> m_isSuccess;
};

} // namespace Velmora::Common::UI::Widget
