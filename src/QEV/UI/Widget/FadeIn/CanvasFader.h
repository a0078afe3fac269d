#pragma once

#include "Platform/Scene/Behaviour.h"
#include "Platform/Scene/Tween.h"

#include <QQuickItem>

namespace Velmora::QEV::UI::Widget {

/// A fade of one item, for templates to start.
class CanvasFader : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_SETTING(QQuickItem*, canvas)
    TEMPLATE_SETTING(double, startAlpha)
    TEMPLATE_SETTING(double, targetAlpha)
    TEMPLATE_SETTING(double, fadeTime)
    TEMPLATE_SETTING(QEasingCurve, ease, QEasingCurve::InOutCubic)

public:
    using Behaviour::Behaviour;

    /// The fade that the settings describe; `completeAction` tells of its end.
    Q_INVOKABLE void DoFade(double delay);
    /// Stops that fade and plays this one, which a later call does not stop.
    Tween DoFade(double fromAlpha, double toAlpha, double time, double delay, const QEasingCurve& setEase,
                 std::function<void()> onComplete);

signals:
    void completeAction();

protected:
    void OnDestroyed() override { m_thisTween.Kill(); }

private:
    Tween m_thisTween;
};

} // namespace Velmora::QEV::UI::Widget
