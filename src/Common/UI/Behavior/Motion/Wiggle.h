#pragma once

#include "Platform/Scene/Behaviour.h"

#include <QEasingCurve>
#include <QPointF>

namespace Velmora::Common::UI::Behavior {

/// Lets the item in which it is declared drift around its starting point, on the real clock.
class Wiggle : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_SETTING(QEasingCurve, curve, QEasingCurve::InOutSine)
    /// The largest offset on each axis.
    TEMPLATE_SETTING(QPointF, distance)
    /// Legs per second.
    TEMPLATE_SETTING(double, speed, 0.1)

public:
    using Behaviour::Behaviour;

protected:
    void OnStarted() override;
    void OnEnabled() override;
    void Update() override;

private:
    void PickDestination();

    QPointF m_startPos;
    QPointF m_toPos;
    QPointF m_fromPos;
    double m_progress = 0;
    double m_lastTime = 0;
};

} // namespace Velmora::Common::UI::Behavior
