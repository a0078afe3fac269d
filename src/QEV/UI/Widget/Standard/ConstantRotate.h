#pragma once

#include "Platform/Scene/Component.h"

#include <QVector3D>

namespace Velmora::QEV::UI::Widget {

/// Turns its children at a constant speed while it is visible.
class ConstantRotate : public Component {
    Q_OBJECT
    QML_ELEMENT
    TEMPLATE_SETTING(QVector3D, rotationAxis, 0, 0, 1)
    /// Degrees per second.
    TEMPLATE_SETTING(double, rotationSpeed)
    VIEW_STATE(double, angle)

public:
    using Component::Component;

protected:
    void OnCreated() override { SetUpdating(FramePhase::Update, true); }
    void Update() override;
};

} // namespace Velmora::QEV::UI::Widget
